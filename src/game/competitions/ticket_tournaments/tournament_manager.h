#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

struct TournamentInstanceModel;

// PENDING: the ticket tournaments. This is only what the results ask of them.
class TournamentManager {
public:
    static inline bool isTournament = false;
    static inline std::shared_ptr<TournamentInstanceModel> selectedTournamentInstanceModel;
    static void AddPlayerTournamentScore(int /*score*/) {}
};

} // namespace QovGameLogic
