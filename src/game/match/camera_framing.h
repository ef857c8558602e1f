#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Between the camera and its rig: backs away and rises just enough to keep a high ball in the picture,
/// and makes room under the star for the stall bar.
class CameraFraming : public Component {
public:
    void LateUpdate() override;

private:
    /// In metres.
    float m_retreat = 0;
};

} // namespace QovGameLogic
