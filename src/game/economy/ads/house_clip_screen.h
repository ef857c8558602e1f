#pragma once

#include "game/prelude.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace nd::platform {
class HouseClip;
} // namespace nd::platform

namespace QovGameLogic {

/// What the house clip shows: a few tricks with their slogans, a countdown, and the way out.
class HouseClipScreen : public Component {
public:
    static void Build(platform::HouseClip& clip);

    void Update() override;

private:
    void ShowSlide(int index);

    Ref<platform::HouseClip> m_clip;
    Ref<Image> m_art, m_ring;
    Ref<Text> m_slogan, m_secondsLeft;
    int m_slide = -1;
};

} // namespace QovGameLogic
