/*
 * Draws a toggle as a rounded box, a word and a knob, all from one slide value between 0 and 1
 * that LateUpdate moves towards the toggle's state.
 */
#include "game/kit/views/toggle_view.h"

#include "game/kit/art/surfaces.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic::kit {

void ToggleView::LateUpdate() {
    constexpr float SlideSeconds = 0.12f;
    // The value is empty after enabling, so a toggle appears already at its state and slides only
    // on later changes.
    m_slid = MoveTowards(m_slid.value_or(Target()), Target(), Time::UnscaledDelta() / SlideSeconds);
}

void ToggleView::Paint(Painter& painter, Vec2 size) {
    const float slid = m_slid.value_or(Target()), half = size.y / 2;
    const bool on = slid > 0.5f;
    painter.Box(Area::Of(size), on ? Inked(ColorsOf(Tone::Primary).Face(), half, 0, 5) : WellStyle(half));
    const Area word{on ? 14 : size.y - 4, 0, size.x - size.y - 10, size.y};
    painter.Text(Localized(on ? "KitOn" : "KitOff"), word, Type(Font::Label, size.y * 0.35f, on ? Ink : Mute));
    painter.Circle({Lerp(half, size.x - half, slid), half}, half * 0.8f, Inked(on ? White : Mute, 0, 0, 5));
}

} // namespace QovGameLogic::kit
