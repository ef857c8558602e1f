#include "game/economy/login_rewards/login_reward_spawner.h"

#include "game/app/edition/app_events_controller.h"
#include "game/app/start_up/mock_data.h"
#include "game/app/transition/loading_controller.h"
#include "game/backend/network_manager.h"
#include "game/competitions/announcements/free_rewards_interstitial_controller.h"
#include "game/data/game_settings.h"
#include "game/data/time/count_down_manager.h"
#include "game/economy/login_rewards/login_reward_controller.h"
#include "game/progression/level_up/character_progress_ui_manager.h"
#include "game/ui/notifications/push_notification_controller.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

constexpr int FirstLevel = 2;
constexpr int DaysInRun = 7;
/// The reminder to come back for the next reward.
constexpr int Reminder = 20;

bool MayInterrupt() {
    const CharacterProgressUIManager* const progress = CharacterProgressUIManager::instance;
    return GameSettings::user->level() >= FirstLevel && !(progress && progress->levelUpAlertWindow->IsActive());
}

} // namespace

void LoginRewardSpawner::Start() {
    if (AppEventsController::OfflineMode() || !MockData::alreadyLoaded) return;
    const std::string giftMark = GameSettings::Config("freeGift")[0].AsString();
    if (giftMark.empty() || Preferences::HasKey(giftMark) || !MayInterrupt()) return HandleLoginReward();

    LoadingController::AnimationOut();
    FreeRewardsInterstitialController::Show([giftMark, self = Ref{this}] {
        Preferences::SetString(giftMark, "true");
        Preferences::Save();
        if (self) self->HandleLoginReward();
    });
}

void LoginRewardSpawner::HandleLoginReward() {
    if (AppEventsController::DisableMonetization()) return;
    ProfileView::ToggleVisible(true);
    if (!MayInterrupt()) return;
    LoginRewardController::daySpan = (WallClock::LocalNow() - GameSettings::user->loginRewardTimeStamp).Days();
    OpenLoginReward();
}

void LoginRewardSpawner::OpenLoginReward() {
    PushNotificationController& reminders = *PushNotificationController::Instance();
    reminders.UnScheduleLocalNotification(Reminder);
    const int day = LoginRewardController::daySpan, claimed = GameSettings::user->loginRewardDayCount;
    if (day - claimed > 1 || day >= DaysInRun) {
        NetworkManager::instance()->ResetLoginReward(Keep(this, [this](const Json& reply) { OnReset(reply); }));
    } else if (day >= claimed) {
        reminders.ScheduleLocalNotification(Reminder);
        Scenes::LoadAdditive(LoginRewardController::SceneName);
    }
}

void LoginRewardSpawner::OnReset(const Json& reply) {
    const std::optional<std::int64_t> began = ParseInt64(reply.Text());
    if (!began) return;
    GameSettings::user->loginRewardDayCount = LoginRewardController::daySpan = 0;
    GameSettings::user->loginRewardTimeStamp = CountDownManager::ConvertLongToDate(*began);
    if (!IsDestroyed()) OpenLoginReward();
}

} // namespace QovGameLogic
