#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The game's front for the platform's games service. In an edition without social features the sign-in fails, and
/// the rest does nothing and calls nothing back. Any callback may be null.
class SocialManager {
public:
    using Done = std::function<void(bool success)>;

    /// Blocks input until it has its answer.
    static void Authenticate(Done callback);
    /// Links the signed-in user to the player's account, taking the link from any other account.
    static void LinkAccount();

    /// 100 is complete.
    static void UnlockAchievment(const std::string& achievementID, double progress, Done callback);
    static void IncrementAchievment(const std::string& achievementID, int steps, Done callback);
    static void ReportScore(std::int64_t score, const std::string& board, Done callback);

    static void ShowAchievmentsUI();
    /// Without an id, the list of all of them.
    static void ShowLeaderBoard(const std::string& leaderBoardId = {});
    static void OpenGameStore();
};

} // namespace QovGameLogic
