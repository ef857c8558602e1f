/*
 * Passes sign-in, achievements and scores on to the platform's games service and opens the screens
 * that list them, unless the DisableSocial setting is on. Authenticate hands over the setup before
 * it signs in. LinkAccount does nothing until the user is authenticated, so it belongs after a
 * successful sign-in. OpenGameStore does not depend on the setting.
 */
#include "game/competitions/games_service/social_manager.h"

#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/competitions/achievements/achievment_list.h"
#include "game/competitions/games_service/achievements_screen.h"
#include "game/competitions/games_service/leaderboards_screen.h"
#include "game/data/constants.h"
#include "platform/device.h"
#include "platform/games_service/games_service.h"

namespace QovGameLogic {
namespace {

using platform::GamesService;

bool IsDisabled() {
    return AppEventsController::Settings().DisableSocial;
}

/// A leaderboard's id is the statistic that the game's own service ranks.
platform::GamesServiceSetup ServiceSetup() {
    platform::GamesServiceSetup setup{
        .scopes = {"profile"},
        .requestServerAuthCode = true,
        .leaderboards = {{"TotalScore", "BoardTotalScore"}, {"TotalVictories", "BoardTotalVictories"}}};
    // Without a list for this platform the setup still goes out, with the leaderboards alone.
    if (const auto list = AchievmentList::ForThisPlatform()) {
        for (const Achievment& entry : list->Achievments)
            setup.achievements.push_back({entry.Id, entry.Name, entry.Description, entry.Emoji, entry.Steps});
    }
    return setup;
}

} // namespace

void SocialManager::Authenticate(Done callback) {
    BackendController::ShowLoadingScreen(true);
    // Both ways out pass through here, so the loading screen shown above is hidden before the
    // caller hears the result. When social features are disabled the caller is told false at once.
    const auto finish = [callback = std::move(callback)](bool success) {
        BackendController::HideLoadingScreen();
        if (callback) callback(success);
    };
    if (IsDisabled()) return finish(false);
    GamesService::Activate(ServiceSetup());
    GamesService::Authenticate(finish);
}

void SocialManager::LinkAccount() {
    if (!IsDisabled() && GamesService::IsAuthenticated())
        BackendController::LinkGamesServiceAccount(GamesService::GetServerAuthCode(), true);
}

// While social features are disabled the callback is dropped without a call, unlike in
// Authenticate. The same holds for IncrementAchievment and ReportScore.
void SocialManager::UnlockAchievment(const std::string& achievementID, double progress, Done callback) {
    if (!IsDisabled()) GamesService::ReportProgress(achievementID, progress, std::move(callback));
}

void SocialManager::IncrementAchievment(const std::string& achievementID, int steps, Done callback) {
    if (!IsDisabled()) GamesService::IncrementAchievement(achievementID, steps, std::move(callback));
}

void SocialManager::ReportScore(std::int64_t score, const std::string& board, Done callback) {
    if (!IsDisabled()) GamesService::ReportScore(score, board, std::move(callback));
}

void SocialManager::ShowAchievmentsUI() {
    if (!IsDisabled()) AchievementsScreen::Show();
}

void SocialManager::ShowLeaderBoard(const std::string& leaderBoardId) {
    if (!IsDisabled()) LeaderboardsScreen::Show(leaderBoardId);
}

void SocialManager::OpenGameStore() {
    const std::string& link = AppEventsController::Settings().RateUsLink;
    // A link in the settings comes first; the constant is used when that one is empty.
    platform::Device::OpenLink(link.empty() ? Constants::OneLink : link);
}

} // namespace QovGameLogic
