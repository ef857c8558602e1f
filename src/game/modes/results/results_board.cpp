#include "game/modes/results/results_board.h"

namespace QovGameLogic {
namespace {

/// Points a second: the row's height in about a fifth of a second.
constexpr float SlideSpeed = 600;

} // namespace

void ResultsBoard::Update() {
    Vec2 position = node().AnchoredPosition();
    const bool first = !m_rest;
    if (first) m_rest = position.y;
    const float target = *m_rest - (prizes && prizes->IsActive() ? 0 : drop);
    // On the first frame the board takes its place at once, under the entrance of what it holds.
    position.y = first ? target : MoveTowards(position.y, target, SlideSpeed * Time::Delta());
    node().SetAnchoredPosition(position);
}

} // namespace QovGameLogic
