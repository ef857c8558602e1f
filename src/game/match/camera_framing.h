#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Between the camera and its rig: backs away and rises just enough to keep a high ball in the picture.
class CameraFraming : public Component {
public:
    void LateUpdate() override;

private:
    /// In metres.
    float m_retreat = 0;
    float m_goal = 0;
};

} // namespace QovGameLogic
