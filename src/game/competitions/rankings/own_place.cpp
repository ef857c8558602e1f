/*
 * Completes a board with the player's own row when its first rows lack it. Rows that hold the
 * player finish at once through `done`; otherwise the service is asked, and its reply runs `add`
 * and then `done`.
 */
#include "game/competitions/rankings/own_place.h"

#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"

namespace QovGameLogic {

using protocol::LeaderboardEntry;

namespace {

bool HoldsPlayer(const std::vector<LeaderboardEntry>& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const LeaderboardEntry& row) { return row.BackendId == BackendController::BackendId; });
}

} // namespace

void AddOwnPlaceBelow(const std::vector<LeaderboardEntry>& rows, const std::string& statistic, const Object& owner,
                      std::function<void(const LeaderboardEntry& own)> add, Action done) {
    // Here `done` runs before this function returns, but after a request it runs later, so callers
    // can't count on either.
    if (HoldsPlayer(rows)) {
        if (done) done();
        return;
    }
    const auto addOwn = [add = std::move(add), done = std::move(done)](const std::vector<LeaderboardEntry>& own,
                                                                       bool error) {
        // The service answers with the one row of the player who asked; anything else is no place.
        if (!error && own.size() == 1 && own.front().BackendId == BackendController::BackendId) add(own.front());
        // Comes after `add`, so a caller that scrolls in `done` finds the new row already in the
        // list.
        if (done) done();
    };
    NetworkManager::instance()->GetOwnPlace(statistic, Guard(&owner, addOwn));
}

} // namespace QovGameLogic
