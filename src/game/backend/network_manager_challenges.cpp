/*
 * Picks the challenge to play: a due level-up challenge is handed back as it is, otherwise bot
 * challenges are tried one level at a time. A text that does not parse makes HandleBotChallenge
 * call itself with the remaining levels, until one parses or none is left. The bot challenge found
 * is stored as GameAppDirector::currentChallenge before the callback hears of it.
 */
#include "game/backend/network_manager.h"

#include <numeric>

#include "game/app/transition/loading_controller.h"
#include "game/backend/client/reply_handling.h"
#include "game/data/game_settings.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/match/game_app_director.h"
#include "game/modes/challenges/challenge.h"
#include "game/modes/challenges/new_challegens_creation.h"
#include "protocol/bot_challenges.h"

namespace QovGameLogic {
namespace {

using ChallengeCallback = std::function<void(std::shared_ptr<Challenge>)>;

constexpr float BotReputationSpread = 50;

/// The player's level first, then the others by their distance from it, the easier one first.
std::vector<int> LevelsNearest(int playerLevel) {
    std::vector<int> levels(protocol::BotChallenges::HOW_MANY_LEVELS);
    std::iota(levels.begin(), levels.end(), 1);
    // The levels start in ascending order and the sort is stable, so of two equally distant ones
    // the lower stays first. With five levels, a player at level 3 gets 3, 2, 4, 1, 5.
    std::ranges::stable_sort(levels, {}, [&](int level) { return std::abs(level - playerLevel); });
    return levels;
}

float BotReputation() {
    const float own = GameSettings::user->Reputation;
    // Whole and never negative: a player with 20 draws between -30 and 70, and a draw below zero
    // becomes 0.
    return std::max(std::trunc(Random::Shared().Range(own - BotReputationSpread, own + BotReputationSpread)), 0.0f);
}

void HandleBotChallenge(std::vector<int> levels, const ChallengeCallback& callback) {
    if (levels.empty()) {
        Log::Error("There is no bot challenge for any level");
        return AdvertisingController::ShowErrorMessage([] { LoadingController::AnimationIn("MainMenu"); });
    }
    const int level = levels.front();
    // Removed before the load, so each retry has one level fewer and the recursion ends.
    levels.erase(levels.begin());
    NewChallegensCreation::LoadChallenge(level, [levels, callback](const std::string& text) {
        std::optional<Challenge> record = ParseRecord<Challenge>(text);
        if (!record) return HandleBotChallenge(levels, callback);
        Log::Info(text);
        record->challenger.reputation = BotReputation();
        GameAppDirector::currentChallenge = std::make_shared<Challenge>(std::move(*record));
        Answer(callback, GameAppDirector::currentChallenge);
    });
}

} // namespace

void NetworkManager::GetAvailableChallenge(ChallengeCallback callback, int playerLevel) {
    if (GameAppDirector::isLevelUpChalange() && GameAppDirector::currentChallenge) {
        return Answer(callback, GameAppDirector::currentChallenge);
    }
    HandleBotChallenge(LevelsNearest(playerLevel), callback);
}

} // namespace QovGameLogic
