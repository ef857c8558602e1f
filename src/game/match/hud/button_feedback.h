#pragma once

#include "game/prelude.h"

#include "engine/ui/graphic.h"

namespace QovGameLogic {

/// One of the two round buttons that say which half of the screen to tap. It only shows: the whole half takes taps.
class ButtonFeedback : public Graphic {
public:
    void Active(bool active) { node().SetActive(active); }
    void HighLightButton(bool active) { m_highlighted = active; }
    void BumpOut();
    void BumpIn();
    void Shake();
    [[nodiscard]] bool IsShaking() const { return shakeTweenId.IsRunning(); }

    void Update() override;
    void Paint(Painter& painter, Vec2 size) override;

    std::string letter;

private:
    void ScaleTo(float scale);

    bool m_highlighted = false;
    Tween shakeTweenId;
};

} // namespace QovGameLogic
