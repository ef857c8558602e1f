/*
 * Holds the state of each segment and paints the column as slanted blocks over a track. Index 0 is
 * the bottom segment: AddItens walks up from it, and RemoveBars walks down from the last. A
 * glowing segment still counts as filled, so a full bar stays full until segments are removed.
 */
#include "game/match/combo/combo_ui_bar.h"

#include "engine/paint/painter.h"
#include "game/kit/art/surfaces.h"

namespace QovGameLogic {
namespace {

using State = ComboUIBarItem::ComboUIBarItemStates;

const Gradient Heat{{{0, kit::Pink}, {0.7f, kit::Sun}, {1, Color::Hex(0xFFF07A)}}};

} // namespace

void ComboUIBar::AddItens(int bars) {
    for (ComboUIBarItem& item : m_barItens) {
        // The state is tested first, so only empty segments use up the count: with 9 of 10 filled,
        // adding 3 fills one and drops the rest.
        if (item.BarState == State::Empty && bars-- > 0) item.BarState = State::Fill;
    }
}

void ComboUIBar::RemoveBars(int bars) {
    // Counts positions, filled or not: with the lowest 4 of 10 filled, removing 3 changes nothing.
    for (auto item = m_barItens.rbegin(); item != m_barItens.rend() && bars-- > 0; ++item)
        item->BarState = State::Empty;
}

void ComboUIBar::HandleCombo() {
    for (ComboUIBarItem& item : m_barItens) item.BarState = State::PowerUpGlowing;
}

int ComboUIBar::FilledCount() const {
    return static_cast<int>(
        std::count_if(m_barItens.begin(), m_barItens.end(), [](auto& item) { return item.BarState != State::Empty; }));
}

void ComboUIBar::Paint(Painter& painter, Vec2 size) {
    // The flame covers the top of the track.
    constexpr float Headroom = 44, Inset = 11, Slant = 8;
    ShapeStyle track = kit::PillStyle();
    track.skew = 0;
    if (isFull()) track.shadow = {kit::Sun, 0, 22};
    painter.Box(Area::Of(size), track);

    const auto count = static_cast<float>(m_barItens.size());
    const float pitch = (size.y - Headroom - Inset) / count;
    for (size_t i = 0; i < m_barItens.size(); ++i) {
        // At a height of 440 with 10 segments the pitch is 38.5, so segment 0 runs from 429 up to
        // 401.5, and the 11 is the gap above it.
        const float bottom = size.y - Inset - pitch * static_cast<float>(i), top = bottom - pitch + 11;
        const State state = m_barItens[i].BarState;
        Color tint =
            state == State::Empty ? kit::Dim.WithAlpha(0.7f) : Heat.Evaluate(static_cast<float>(i) / (count - 1));
        if (state == State::PowerUpGlowing) {
            // Each segment lags the one below by 0.7 radians, so the shimmer climbs the bar.
            tint = Lerp(tint, kit::White,
                        0.5f * std::sin(static_cast<float>(Time::Now()) * 8 - static_cast<float>(i) * 0.7f));
        }
        painter.Polygon(
            {{Inset, top}, {size.x - Inset, top - Slant}, {size.x - Inset, bottom - Slant}, {Inset, bottom}},
            {.fill = tint});
    }
}

} // namespace QovGameLogic
