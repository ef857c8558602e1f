#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// What it costs to enter a tournament.
struct EntryPrice {
    int coins = 0, gems = 0;

    /// When the player is short, an alert says of what: gems before coins.
    bool CheckBalances() const;
    /// Says that the player is short of what the entry costs.
    void ExplainRefusal() const;
    /// Reports and sounds the service's charge, whose reply has shown the balances that it left.
    void AnnouncePaid() const;
};

} // namespace QovGameLogic
