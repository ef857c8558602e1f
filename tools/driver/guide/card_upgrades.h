#pragma once

#include "game/prelude.h"

#include "driver/driver.h"

namespace QovGameLogic::driving {

/// Whether an owned trick card has the copies for its next level, and its price is on hand. A star's card rises by
/// its challenge instead.
[[nodiscard]] bool CanUpgradeACard();

/// Whether the star that plays in quick matches has a next level whose price is on hand.
[[nodiscard]] bool CanUpgradeTheStar();

/// From a free main menu: plays the star card's challenge from the roster, which raises the card when it is won, and
/// comes back to a free main menu.
void UpgradeTheStar(Driver& driver);

/// From a free main menu: opens the trick screen, upgrades every card that shows its arrow while the coins last, and
/// comes back to a free main menu.
void UpgradeCards(Driver& driver);

} // namespace QovGameLogic::driving
