#pragma once

#include "game/prelude.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/kit/theme.h"

namespace QovGameLogic::kit {

/// A progress bar. It is an `Image`, so code that only sets `fillAmount` needs to know nothing more of it.
class BarView : public Image {
public:
    enum class Form { Straight, Versus, Ring };

    void OnEnable() override { m_shown.reset(); }
    void LateUpdate() override;
    void Paint(Painter& painter, Vec2 size) override;

    /// Fills it and writes "have/need" in its count. Needing nothing is a full bar.
    void SetProgress(std::int64_t have, std::int64_t need);
    /// The fill that is seen, which trails `fillAmount` when the bar glides.
    [[nodiscard]] float Shown() const { return glides && m_shown ? *m_shown : Clamp01(fillAmount); }

    Form form = Form::Straight;
    Tone tone = Tone::Primary;
    /// Switch it off for a bar that code moves frame by frame.
    bool glides = true;
    /// Where along the bar its stars lie, from 0 to 1. Each lights up as the fill reaches it.
    std::vector<float> stars;
    /// Right of the fill; null for a bar without one.
    Ref<Text> count;

private:
    [[nodiscard]] float CountWidth() const;
    void PaintStraight(Painter& painter, Area area) const;
    void PaintVersus(Painter& painter, Area area) const;
    void PaintRing(Painter& painter, Area area) const;

    std::optional<float> m_shown;
};

} // namespace QovGameLogic::kit
