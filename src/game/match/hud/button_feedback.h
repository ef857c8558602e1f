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
    [[nodiscard]] bool IsHighlighted() const { return m_highlighted; }
    /// How far from its middle its ink reaches, as a share of its radius: the face's border at rest, the ring round it
    /// when lit. The glow spreads further, but has faded to nothing by then.
    [[nodiscard]] float Reach() const;

    void Update() override;
    void Paint(Painter& painter, Vec2 size) override;

    std::string letter;

private:
    void ScaleTo(float scale);

    bool m_highlighted = false;
    Tween shakeTweenId;
};

} // namespace QovGameLogic
