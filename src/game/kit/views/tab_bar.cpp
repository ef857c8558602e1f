/*
 * Keeps the chosen index of a row of buttons and glides a highlight towards it.
 */
#include "game/kit/views/tab_bar.h"

namespace QovGameLogic::kit {
namespace {

constexpr float GlideRate = 22;

} // namespace

void TabBar::Select(int index, Notify notify) {
    const int count = static_cast<int>(buttons.size());
    if (index < 0 || index >= count) index = -1;
    const int before = std::exchange(m_selected, index);
    // With nothing chosen before, the highlight jumps to the button instead of gliding from
    // nowhere.
    if (before < 0) m_highlight = static_cast<float>(index);
    for (int i = 0; restyle && i < count; ++i) {
        if (buttons[i]) restyle(*buttons[i], i == index);
    }
    if (index != before && notify == Notify::Yes) onSelected(index);
}

void TabBar::Update() {
    // The exponential makes the glide's pace independent of the frame rate.
    m_highlight = Lerp(static_cast<float>(m_selected), m_highlight, std::exp(-GlideRate * Time::UnscaledDelta()));
}

} // namespace QovGameLogic::kit
