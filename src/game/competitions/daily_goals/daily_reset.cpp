#include "game/competitions/daily_goals/daily_reset.h"

#include "engine/time/time.h"
#include "game/backend/network_manager.h"
#include "game/backend/server_clock.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/data/game_settings.h"
#include "game/data/time/count_down_manager.h"
#include "game/ui/notifications/push_notification_controller.h"

namespace QovGameLogic {
namespace {

constexpr const char* BannerDealsKey = "BI";
constexpr int NewDayNotifications[] = {12, 16};

/// When the service was last asked when the new day ends, by the real clock, until it answers: a second reset
/// meanwhile would draw the new day's goals twice. One that has not answered for a while is asked again.
std::optional<double> askedAt;
const StartState askedAtAtStart{askedAt};
constexpr double AnswerSeconds = 30;

void BeginNewDay(const std::int64_t* end) {
    askedAt.reset();
    if (!end) return;
    GameSettings::user->dailyTimestamp = CountDownManager::ConvertLongToDate(*end);
    try {
        for (const int id : NewDayNotifications) PushNotificationController::Instance()->ScheduleLocalNotification(id);
        DailyChallengeController::RandomizeDailyChallengeTasks();
    } catch (const std::exception& failure) {
        Log::Error(Format("Some kind of crash here, darling: {}", failure.what()));
    }
}

} // namespace

void RunDailyResetIfDue() {
    const auto reset = [](const CountDownManager::CountDownInfo& day) {
        if (!day.IsPassed || (askedAt && Time::RealNow() < *askedAt + AnswerSeconds)) return;
        askedAt = Time::RealNow();
        CountDownManager::AddToRemove(BannerDealsKey);
        CountDownManager::AddToRemove(DailyChallengeController::DAILY_CHALLENGES);
        CountDownManager::RemoveAll();
        NetworkManager::instance()->UpdateUserTimestamp(BeginNewDay);
    };
    ServerClock::GetTimeDiff(reset, GameSettings::user->dailyTimestamp);
}

} // namespace QovGameLogic
