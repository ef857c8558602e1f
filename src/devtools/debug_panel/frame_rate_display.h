#pragma once

#include "game/prelude.h"

namespace nd {
class Text;
} // namespace nd

namespace QovGameLogic {

/// Frames a second of real time, averaged over half a second so that it can be read.
class FrameRateDisplay : public Component {
public:
    static constexpr double Period = 0.5;

    void Update() override;

    Ref<Text> label;

private:
    int m_frames = 0;
    double m_since = 0;
};

} // namespace QovGameLogic
