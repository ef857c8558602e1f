#pragma once

#include "game/competitions/tournaments/tournament_manager.h"

namespace QovGameLogic::Enums {

/// A card's state, which decides its button and what a tap does. Cards are listed in this order.
ND_ENUM(TournamentUITypes, Claim, Score, Join, NotRep, Play, Ranking);

} // namespace QovGameLogic::Enums

// What the screen of the live tournaments lists, and in which order.
namespace QovGameLogic::Tournament {

struct ListedTournament {
    TournamentModel tournament;
    Enums::TournamentUITypes state;
};

[[nodiscard]] const PlayerTournament* FindEntry(const TournamentManager::Entries& own,
                                                const TournamentModel& tournament);

/// The running tournaments, and the finished ones that owe the player a reward.
[[nodiscard]] std::vector<ListedTournament> ListTournaments(const TournamentManager::Tournaments& tournaments,
                                                            const TournamentManager::Entries& own, float reputation);

/// The best ten with the player among them, or everybody when the player has no score. Positions count from 0.
[[nodiscard]] TournamentManager::Entries ListRanking(TournamentManager::Entries entries, bool finished,
                                                     const std::string& playerId);

} // namespace QovGameLogic::Tournament
