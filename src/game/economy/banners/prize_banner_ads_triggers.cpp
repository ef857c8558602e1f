/*
 * Measures play and picks the banner that the menu may show. Finished games are counted per day
 * and saved in the preferences, while time in matches lives in memory and starts from zero in each
 * run. The picker compares these totals with a threshold for each kind of banner, then takes the
 * highest priority among those that pass.
 */
#include "game/economy/banners/prize_banner_ads_triggers.h"

#include "game/data/game_settings.h"
#include "platform/preferences.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

constexpr const char *DayKey = "Day", *PlayedKey = "TotalPlayed";
constexpr int GamesForRemoveAds = 5, GamesForBrandedItem = 2;
constexpr float SecondsForCustomize = 300;

} // namespace

bool PrizeBannerAdsTriggers::IsThisIDTriggered(int id) {
    const PrizeBannerAdsTriggers& played = *instance();
    switch (static_cast<BannerRewards>(id)) {
        case BannerRewards::RemoveAds:
            return !GameSettings::RemovedAds && played.m_totalGamesPlayed >= GamesForRemoveAds;
        case BannerRewards::BradingItem: return played.m_totalGamesPlayed >= GamesForBrandedItem;
        case BannerRewards::Customize: return played.m_totalGamePlayTime >= SecondsForCustomize;
        case BannerRewards::QovGift: return true;
    }
    // An id outside the known kinds is never triggered.
    return false;
}

std::optional<BannerPrize> PrizeBannerAdsTriggers::GetAvaiblePrizeOrdened(const std::vector<BannerPrize>& prizes) {
    std::optional<BannerPrize> best;
    for (const BannerPrize& prize : prizes) {
        // The strict comparison keeps the earlier of two equals: with priorities 1, 3 and 3, all
        // triggered, the second banner wins.
        if (IsThisIDTriggered(prize.Id) && (!best || prize.Priority > best->Priority)) best = prize;
    }
    return best;
}

void PrizeBannerAdsTriggers::StartMatch() {
    // A second timer would count each second twice, so a repeated start is ignored.
    if (!m_timing.IsRunning()) m_timing = StartRoutine(TimeMatch());
}

Routine PrizeBannerAdsTriggers::TimeMatch() {
    while (true) {
        // Counted before the wait, so a started second counts in full: a match of 2.5 seconds adds
        // 3.
        m_currentMatchPlayTime += 1;
        co_await RealSeconds(1);
    }
}

void PrizeBannerAdsTriggers::EndMatch() {
    m_timing.Stop();
    // Taking the value and clearing it in one step means that a second EndMatch adds 0.
    const float seconds = std::exchange(m_currentMatchPlayTime, 0);
    m_totalGamePlayTime += seconds;
    Log::Info(Format("End match with {0} secconds of game play and total time is {1}", seconds, m_totalGamePlayTime));
}

void PrizeBannerAdsTriggers::IncrementGamesPlayed() {
    const int today = WallClock::LocalNow().Day();
    // With day 14 and 3 games saved, another game on day 14 gives 4, and one on day 15 gives 1.
    // With no day saved, today is assumed and the saved count is used.
    StoreGamesPlayed((Preferences::GetInt(DayKey, today) == today ? Preferences::GetInt(PlayedKey) : 0) + 1);
    Log::Info(Format("Increment games played to total: {0}", m_totalGamesPlayed));
}

void PrizeBannerAdsTriggers::StoreGamesPlayed(int count) {
    m_totalGamesPlayed = count;
    // Written together with the count, because the count is read back only for the day saved
    // beside it.
    Preferences::SetInt(DayKey, WallClock::LocalNow().Day());
    Preferences::SetInt(PlayedKey, count);
    Preferences::Save();
}

} // namespace QovGameLogic
