#pragma once

#include "game/prelude.h"

#include <vector>

#include "game/match/match_types.h"

namespace QovGameLogic {

/// One recorded grade.
struct Memento {
    BallHitRange ballHitRange;
};

/// The record of a run: one grade per movement, in play order.
class CareTaker {
public:
    void SaveMemento(BallHitRange grade);
    /// A record shorter than the run repeats its last grade; an empty one answers `NoInput`.
    [[nodiscard]] BallHitRange LoadMemento(int position) const;
    [[nodiscard]] std::vector<int> GetMementoStory() const;

private:
    std::vector<Memento> _mementoStory;
};

} // namespace QovGameLogic
