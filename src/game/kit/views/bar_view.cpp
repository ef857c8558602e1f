/*
 * Draws a progress bar in one of three forms from a single value, `Shown()`. `LateUpdate` moves
 * `m_shown` towards `fillAmount` and keeps the count's placement in step with its text; the paint
 * methods only read the result. `CountWidth` serves both the placement and the straight bar, so
 * the two agree on the room.
 */
#include "game/kit/views/bar_view.h"

#include "game/kit/art/emblems.h"
#include "game/kit/art/surfaces.h"

namespace QovGameLogic::kit {
namespace {

// Per second: the fill has all but arrived after half a second.
constexpr float GlideRate = 10;
constexpr float Arrived = 0.002f;

} // namespace

void BarView::SetProgress(std::int64_t have, std::int64_t need) {
    // The test on `need` also keeps the division from a zero.
    fillAmount = need > 0 ? Clamp01(static_cast<float>(have) / static_cast<float>(need)) : 1;
    if (count) count->SetText(Format("{0}/{1}", have, need));
}

void BarView::LateUpdate() {
    const float target = Clamp01(fillAmount);
    // The remaining gap shrinks by a factor that depends on elapsed time, not on the number of
    // frames: after half a second e^-5, under 1%, is left. With `m_shown` empty, as after
    // `OnEnable`, the gap is 0 and the bar starts at its target.
    const float gap = (m_shown.value_or(target) - target) * std::exp(-GlideRate * Time::UnscaledDelta());
    // The decay alone would never quite reach the target.
    m_shown = std::abs(gap) < Arrived ? target : target + gap;
    if (!count) return;
    const Placement wanted = Place::Right(4, CountWidth(), node().Size().y);
    if (count->node().GetPlacement() != wanted) count->node().SetPlacement(wanted);
}

float BarView::CountWidth() const {
    if (!count || count->GetText().empty() || !count->node().IsActive()) return 0;
    const Vec2 size = node().Size();
    // On a bar of 400 by 40 the width is at least 78 and at most 240.
    return std::min(std::max(count->PreferredSize(0).x + 12, size.y * 1.45f + 20), size.x * 0.6f);
}

void BarView::Paint(Painter& painter, Vec2 size) {
    painter.Save();
    painter.Tint(color);
    switch (form) {
        case Form::Straight: PaintStraight(painter, Area::Of(size)); break;
        case Form::Versus: PaintVersus(painter, Area::Of(size)); break;
        case Form::Ring: PaintRing(painter, Area::Of(size)); break;
    }
    painter.Restore();
}

void BarView::PaintStraight(Painter& painter, Area area) const {
    art::Bar(painter, area, Shown(), tone, CountWidth());
    for (const float star : stars) art::Star(painter, area.At(star, 0.42f), area.height * 0.73f, Shown() >= star);
}

void BarView::PaintVersus(Painter& painter, Area area) const {
    // The marker stops short of the two faces at the ends.
    const float reach = area.height * 2.1f;
    // At 400 by 40 the reach is 84, so the marker travels from 84 to 316.
    const float meeting = Lerp(reach, area.width - reach, Shown());
    art::Bar(painter, area, 1, Tone::Alert);
    painter.Save();
    // The second bar covers the first only up to `meeting`, where this clip ends; the spare height
    // on the other sides keeps what juts out of the bar.
    painter.Clip({-area.height, -area.height, area.height + meeting, 3 * area.height});
    art::Bar(painter, area, 1, Tone::Gem);
    painter.Restore();
    const Area marker = Area::Around({meeting, area.height / 2}, Vec2{1.62f, 1.23f} * area.height);
    painter.Box(marker, TagStyle(White));
    painter.Text("VS", marker, Type(Font::Display, marker.height * 0.58f, Ink));
}

void BarView::PaintRing(Painter& painter, Area area) const {
    const float radius = std::min(area.width, area.height) / 2;
    painter.Circle(area.Centre(), radius, {.fill = Ink.WithAlpha(0.88f)});
    painter.Ring(area.Centre(), radius * 0.8f, radius * 0.18f, Dim);
    painter.Arc(area.Centre(), radius * 0.8f, 0, 360 * Shown(), radius * 0.18f, ColorsOf(tone).top);
}

} // namespace QovGameLogic::kit
