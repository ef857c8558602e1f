#pragma once

#include "game/prelude.h"
#include "protocol/tournaments.h"

namespace QovGameLogic {

using TournamentModel = protocol::TicketTournament;
using PlayerTournamentModel = protocol::PlayerTournament;

/// An instance of a ticket tournament, with its definition and the player's entry.
struct TournamentInstanceModel : protocol::TournamentInstance {
    TournamentModel tournamentModel;
    std::optional<PlayerTournamentModel> playerTournamentModel;

    [[nodiscard]] std::vector<int> Scores() const;
    [[nodiscard]] bool CanPlay() const;
    [[nodiscard]] bool OwesReward() const;
};

/// One row of the list: an instance, or else a tournament for which a ticket can be bought.
struct TournamentRow {
    TournamentModel tournament;
    std::optional<TournamentInstanceModel> instance;
};

/// The three replies that the screen is built from.
struct TournamentData {
    std::vector<TournamentModel> tournaments;
    std::vector<protocol::TournamentInstance> tournamentInstances;
    std::vector<PlayerTournamentModel> playerTournaments;

    [[nodiscard]] std::vector<TournamentInstanceModel> InstancesOf(const TournamentModel& tournament) const;
    /// What is running or on sale, the last definition first; then what is finished.
    [[nodiscard]] std::vector<TournamentRow> Rows() const;
    [[nodiscard]] std::vector<TournamentInstanceModel> PendingRewards() const;
};

/// The largest unit alone: "2 Days", "3 Hours", "59 Mins".
[[nodiscard]] std::string GetTimeLeftLabel(DateTime startDate, DateTime endDate);

} // namespace QovGameLogic
