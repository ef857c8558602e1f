/*
 * Appends grades in play order and reads them back by position or as plain numbers.
 */
#include "game/match/rules/care_taker.h"

#include <algorithm>

namespace QovGameLogic {

void CareTaker::SaveMemento(BallHitRange grade) {
    _mementoStory.push_back({grade});
}

BallHitRange CareTaker::LoadMemento(int position) const {
    if (_mementoStory.empty()) return BallHitRange::NoInput;
    // With three grades, position 5 reads index 2 and position -1 reads index 0.
    return _mementoStory[std::clamp(position, 0, static_cast<int>(_mementoStory.size()) - 1)].ballHitRange;
}

std::vector<int> CareTaker::GetMementoStory() const {
    std::vector<int> grades;
    for (const Memento& memento : _mementoStory) grades.push_back(static_cast<int>(memento.ballHitRange));
    return grades;
}

} // namespace QovGameLogic
