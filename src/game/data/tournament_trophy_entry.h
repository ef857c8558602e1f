#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// One entry of the user data "trophies": how often the player took one place in one kind of tournament.
struct TournamentTrophyEntry {
    std::string tournament_id;
    int position = 0;
    int count = 0;
    ND_FIELDS(tournament_id, position, count)
    bool operator==(const TournamentTrophyEntry&) const = default;
};

} // namespace QovGameLogic
