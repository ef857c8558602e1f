/*
 * Decides which tournaments the screen lists and which rows a ranking shows, working only on the
 * data passed in. For the list, the player's entry is looked up for each tournament, a state is
 * derived from the two, and tournaments without a state are dropped before sorting. A ranking is
 * filtered, sorted and numbered first and only then cut, so the kept rows hold the places they had
 * in the full table.
 */
#include "game/competitions/tournaments/tournament_listing.h"

#include <algorithm>

namespace QovGameLogic::Tournament {

using Enums::TournamentUITypes;

namespace {

constexpr int RankingRows = 10;

// An empty result keeps the tournament off the list.
std::optional<TournamentUITypes> StateOf(const TournamentModel& tournament, const PlayerTournament* entry,
                                         float reputation) {
    const bool scored = entry && !entry->scores.empty();
    if (tournament.IsFinished()) {
        return scored && !entry->reward_claimed ? std::optional(TournamentUITypes::Claim) : std::nullopt;
    }
    if (scored) return TournamentUITypes::Score;
    // An entry without a score still gives Join, even when the reputation no longer fits.
    return entry || tournament.Admits(reputation) ? TournamentUITypes::Join : TournamentUITypes::NotRep;
}

} // namespace

// The pointer leads into `own`, so it lasts only while that vector lives unchanged. Null means
// that the player has not entered.
const PlayerTournament* FindEntry(const TournamentManager::Entries& own, const TournamentModel& tournament) {
    const auto entry = std::ranges::find(own, tournament._id.oid, &PlayerTournament::tournament_instance_id);
    return entry == own.end() ? nullptr : &*entry;
}

std::vector<ListedTournament> ListTournaments(const TournamentManager::Tournaments& tournaments,
                                              const TournamentManager::Entries& own, float reputation) {
    std::vector<ListedTournament> listed;
    for (const TournamentModel& tournament : tournaments) {
        if (const auto state = StateOf(tournament, FindEntry(own, tournament), reputation)) {
            listed.push_back({tournament, *state});
        }
    }
    // State counts first, then the lowest reputation: a Claim precedes two Joins, which follow as
    // 300 and 800. Ties keep the incoming order.
    std::ranges::stable_sort(listed, {}, [](const ListedTournament& item) {
        return std::pair(item.state, item.tournament.min_player_reputation);
    });
    return listed;
}

TournamentManager::Entries ListRanking(TournamentManager::Entries entries, bool finished, const std::string& playerId) {
    // Must precede the sort, which reads `scores[0]` of every entry.
    std::erase_if(entries, [](const PlayerTournament& entry) { return entry.scores.empty(); });
    std::ranges::stable_sort(entries, std::greater{}, [](const PlayerTournament& entry) { return entry.scores[0]; });
    for (int index = 0; index < std::ssize(entries); ++index) {
        int& position = entries[index].position;
        // A stored 0 takes the index in the sorted table. Otherwise a finished tournament's 3
        // becomes 2, while a running one's 3 stays 3.
        position = position == 0 ? index : finished ? position - 1 : position;
    }

    const auto own = std::ranges::find(entries, playerId, &PlayerTournament::player_id);
    if (own == entries.end() || std::ssize(entries) <= RankingRows) return entries;
    // With 30 entries and the player at index 24, the player's entry overwrites index 9 and keeps
    // its own position. The copy has to come before the resize, which destroys the element that
    // `own` points to.
    if (own - entries.begin() >= RankingRows) entries[RankingRows - 1] = *own;
    entries.resize(RankingRows);
    return entries;
}

} // namespace QovGameLogic::Tournament
