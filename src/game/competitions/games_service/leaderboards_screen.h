#pragma once

#include "game/prelude.h"

#include "protocol/leaderboard.h"

namespace QovGameLogic {

/// The games service's leaderboards. The stand-in knows only its one user, so it borrows the other players from the
/// game's own service.
class LeaderboardsScreen : public Component {
public:
    static constexpr const char* SceneName = "Leaderboards";

    /// Without an id there is a tab for each board.
    static void Show(const std::string& leaderboardId);

    void Open(const std::string& leaderboardId);

    Ref<Node> rows;

private:
    /// `opened` counts the openings, so that the answers for a board opened before are left out.
    void Fill(const std::string& leaderboardId, int opened, const std::vector<protocol::LeaderboardEntry>& entries,
              bool error);

    int m_opened = 0;
};

} // namespace QovGameLogic
