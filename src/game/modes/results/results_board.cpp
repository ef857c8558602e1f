#include "game/modes/results/results_board.h"

namespace QovGameLogic {
namespace {

/// Points a second: the row's height in about a fifth of a second.
constexpr float SlideSpeed = 600;

bool Shows(const Ref<Node>& node) {
    return node && node->IsActive();
}

} // namespace

bool ResultsBoard::RowUnderScoresIsEmpty() const {
    return Shows(versus) && !Shows(prizes) && !Shows(levelUp);
}

void ResultsBoard::Update() {
    Vec2 position = node().AnchoredPosition();
    const bool first = !m_rest;
    if (first) m_rest = position.y;
    const float target = Target();
    // On the first frame the board takes its place at once, under the entrance of what it holds.
    position.y = first ? target : MoveTowards(position.y, target, SlideSpeed * Time::Delta());
    node().SetAnchoredPosition(position);
}

float ResultsBoard::SecondsToRest() const {
    return m_rest ? std::abs(Target() - node().AnchoredPosition().y) / SlideSpeed : 0;
}

} // namespace QovGameLogic
