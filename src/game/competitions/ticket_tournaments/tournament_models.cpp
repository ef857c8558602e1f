/*
 * Joins the definitions, instances and player's entries of the three replies into models, and
 * answers from them what can be played, what is owed and what the list shows. Rows and
 * PendingRewards both go through InstancesOf, so an instance whose definition is absent appears in
 * neither. Results are built anew at each call and hold copies.
 */
#include "game/competitions/ticket_tournaments/tournament_models.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

std::vector<int> TournamentInstanceModel::Scores() const {
    return playerTournamentModel ? playerTournamentModel->scores : std::vector<int>{};
}

// The entry is required apart from the count: without one Scores() is empty, and 0 runs of 3 would
// otherwise pass as playable.
bool TournamentInstanceModel::CanPlay() const {
    return !IsFinished() && playerTournamentModel && std::ssize(Scores()) < tournamentModel.play_count;
}

bool TournamentInstanceModel::OwesReward() const {
    return IsFinished() && playerTournamentModel && Pays(playerTournamentModel->position) &&
           !playerTournamentModel->reward_claimed;
}

std::vector<TournamentInstanceModel> TournamentData::InstancesOf(const TournamentModel& tournament) const {
    std::vector<TournamentInstanceModel> instances;
    for (const protocol::TournamentInstance& instance : tournamentInstances) {
        if (instance.tournament_id != tournament._id.oid) continue;
        instances.push_back({instance, tournament});
        // No entry leaves the optional empty; of several for one instance the last wins.
        for (const PlayerTournamentModel& entry : playerTournaments) {
            if (entry.tournament_instance_id == instance._id.oid) instances.back().playerTournamentModel = entry;
        }
    }
    return instances;
}

std::vector<TournamentRow> TournamentData::Rows() const {
    std::vector<TournamentRow> rows;
    for (const TournamentModel& tournament : tournaments) {
        bool running = false;
        for (const TournamentInstanceModel& instance : InstancesOf(tournament)) {
            running |= !instance.IsFinished();
            // Inserting at the front reverses the running ones: A then B, both running, come out
            // as B, A. Finished rows keep their order at the end.
            rows.insert(instance.IsFinished() ? rows.end() : rows.begin(), {tournament, instance});
        }
        // Finished instances alone don't keep a tournament off sale.
        if (!running) rows.insert(rows.begin(), {tournament});
    }
    return rows;
}

std::vector<TournamentInstanceModel> TournamentData::PendingRewards() const {
    std::vector<TournamentInstanceModel> pending;
    for (const TournamentModel& tournament : tournaments) {
        for (const TournamentInstanceModel& instance : InstancesOf(tournament)) {
            if (instance.OwesReward()) pending.push_back(instance);
        }
    }
    return pending;
}

std::string GetTimeLeftLabel(DateTime startDate, DateTime endDate) {
    const TimeSpan left = endDate - startDate;
    // One of a unit has a text of its own, said in the singular.
    const auto count = [](const char* one, const char* many, int amount) {
        return Localized(amount == 1 ? one : many, amount);
    };
    // The remainder is dropped, not rounded: 1 day 23 hours reads as one day.
    if (left.Days() >= 1) return count("TimeLeftDay", "TimeLeftDays", left.Days());
    return left.Hours() >= 1 ? count("TimeLeftHour", "TimeLeftHours", left.Hours())
                             : Localized("TimeLeftMins", left.Minutes());
}

} // namespace QovGameLogic
