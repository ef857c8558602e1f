/*
 * Lends a star for a rewarded video and tells which stage its trial has reached. A watched video
 * adds an entry with two deadlines, and the status query compares these with the local time and
 * drops the entry once both have passed. The list lives in a static shared by all the methods, and
 * every addition or removal writes it whole to the preferences.
 */
#include "game/progression/stars/trial_star_manager.h"

#include "base/wall_clock.h"
#include "game/economy/ads/advertising_controller.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

// Both count from the video.
constexpr double PlayMinutes = 30;
constexpr double BlockHours = 12;

// The result comes out through a lambda that holds `left` by reference, so this relies on
// `GetTimeDiff` calling it before it returns.
CountDownManager::CountDownInfo CountDownTo(DateTime date) {
    CountDownManager::CountDownInfo left;
    CountDownManager::GetTimeDiff([&left](const auto& info) { left = info; }, WallClock::LocalNow(), date);
    return left;
}

} // namespace

void TrialStarManager::Initialize() {
    m_stars = GetTrialStars();
}

std::vector<TrialStarData> TrialStarManager::GetTrialStars() {
    return ParseRecord<std::vector<TrialStarData>>(Preferences::GetString(PATH)).value_or(std::vector<TrialStarData>{});
}

std::vector<TrialStarData>& TrialStarManager::Stars() {
    if (!m_stars) Initialize();
    return *m_stars;
}

// A video watched at 10:00 gives `CanPlay` until 10:30 and `Blocked` until 22:00; after that the
// entry is removed and the answer is `WatchAds`, as for a star never tried.
void TrialStarManager::IsStarIsLocked(ActorList actor, const StatusCallback& callback) {
    const auto trial = std::ranges::find(Stars(), actor, &TrialStarData::Actor);
    if (trial == Stars().end()) return callback(StarStatus::WatchAds, {});
    if (const auto play = CountDownTo(trial->DateUnblocked); !play.IsPassed) return callback(StarStatus::CanPlay, play);

    const auto block = CountDownTo(trial->DateUntilUnblock);
    // Removing the star invalidates `trial`, so from here on only `block`, already computed, may
    // be used.
    if (block.IsPassed) RemoveStar(actor);
    callback(block.IsPassed ? StarStatus::WatchAds : StarStatus::Blocked, block);
}

void TrialStarManager::WatchAds(ActorList actor, std::function<void(bool)> callback) {
    const auto watched = [=] { HandleWatchedAdsResults(actor, callback, true); };
    const auto failed = [=] {
        AdvertisingController::ShowErrorMessage();
        HandleWatchedAdsResults(actor, callback, false);
    };
    // With no video ready the failure path runs at once, so the callback can get false before this
    // method returns.
    if (!AdvertisingController::instance()->RewardedVideoIsAvailable()) return failed();
    AdvertisingController::instance()->CallInterstitialRewardedVideo(watched, failed);
}

void TrialStarManager::HandleWatchedAdsResults(ActorList actor, const std::function<void(bool)>& callback,
                                               bool result) {
    if (result) AddStar(actor);
    if (callback) callback(result);
}

void TrialStarManager::AddStar(ActorList actor) {
    const DateTime now = WallClock::LocalNow();
    // Both deadlines come from one reading of the clock, so the block ends 11.5 hours after play
    // does.
    Stars().push_back({actor, now + TimeSpan::FromMinutes(PlayMinutes), now + TimeSpan::FromHours(BlockHours)});
    SaveStars();
}

void TrialStarManager::RemoveStar(ActorList actor) {
    std::erase_if(Stars(), [actor](const TrialStarData& trial) { return trial.Actor == actor; });
    SaveStars();
}

void TrialStarManager::SaveStars() {
    Preferences::SetString(PATH, ToJson(Stars()).Dump());
    Preferences::Save();
}

} // namespace QovGameLogic
