#pragma once

#include <deque>

#include "game/prelude.h"

namespace QovGameLogic {

/// Lets what opens of its own accord over the menu wait its turn: an announcement, or the season that a closed
/// announcement leads to, opens only once nothing marked `kit::TakesTurns` is on show, no scene is still loading and
/// the menu's winnings of the last match have landed (`RewardFlyIns`). Without it the level that brings the first
/// season shows its bag, the season and the new mode all at once, and a won match's coins fly through the gift.
class WindowTurns : public Component {
public:
    /// Runs `open` now when nothing is on show and nothing waits, or else once all before it have closed. Whatever
    /// waits is dropped when a scene replaces all others, as a match does.
    static void Open(Action open);
    [[nodiscard]] static bool AnyOnShow();

    void Wake() override;
    void Update() override;

private:
    std::deque<Action> m_waiting;
};

} // namespace QovGameLogic
