#include "game/economy/login_rewards/login_reward_spawner.h"

#include "game/app/edition/app_events_controller.h"
#include "game/backend/network_manager.h"
#include "game/competitions/announcements/free_rewards_interstitial_controller.h"
#include "game/data/game_settings.h"
#include "game/data/time/count_down_manager.h"
#include "game/economy/login_rewards/login_reward_controller.h"
#include "game/progression/level_up/character_progress_ui_manager.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/notifications/push_notification_controller.h"
#include "game/ui/shell/window_turns.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

constexpr int FirstLevel = 2;
constexpr int DaysInRun = 7;
/// The reminder to come back for the next reward.
constexpr int Reminder = 20;

/// What is held back comes when the menu next opens.
bool MayInterrupt() {
    return GameSettings::user->level() >= FirstLevel && !CharacterProgressUIManager::IsWindowOnShow() &&
           !Scenes::IsPresent(TutorialManager::SceneName);
}

} // namespace

void LoginRewardSpawner::Start() {
    if (!AppEventsController::OfflineMode()) StartRoutine(FollowArrival());
}

Routine LoginRewardSpawner::FollowArrival() {
    // Any earlier, these pop-ups could cover a victory, or the button that a lesson points at.
    while (AppMainMenu::Instance && AppMainMenu::Instance->m_clickBlocker) co_await NextFrame();
    OfferGift();
}

void LoginRewardSpawner::OfferGift() {
    const std::string giftMark = GameSettings::Config("freeGift")[0].AsString();
    if (giftMark.empty() || Preferences::HasKey(giftMark) || !MayInterrupt()) return HandleLoginReward();

    // Its turn comes once the last match's winnings have landed, and after the windows that open meanwhile, which may
    // hold it back still.
    WindowTurns::Open(Guard(this, [this, giftMark] {
        if (!MayInterrupt()) return HandleLoginReward();
        FreeRewardsInterstitialController::Show([giftMark, self = Ref{this}] {
            Preferences::SetString(giftMark, "true");
            Preferences::Save();
            if (self) self->HandleLoginReward();
        });
    }));
}

void LoginRewardSpawner::HandleLoginReward() {
    if (AppEventsController::DisableMonetization()) return;
    // The victory window has put the bar away, and brings it back itself.
    if (!CharacterProgressUIManager::IsWindowOnShow()) ProfileView::ToggleVisible(true);
    if (!MayInterrupt()) return;
    // The stamp is in UTC, and the service counts whole days from it: a local clock would make the first day shorter.
    LoginRewardController::daySpan = (WallClock::UtcNow() - GameSettings::user->loginRewardTimeStamp).Days();
    OpenLoginReward();
}

void LoginRewardSpawner::OpenLoginReward() {
    PushNotificationController& reminders = *PushNotificationController::Instance();
    reminders.UnScheduleLocalNotification(Reminder);
    const int day = LoginRewardController::daySpan, claimed = GameSettings::user->loginRewardDayCount;
    if (day - claimed > 1 || day >= DaysInRun) {
        NetworkManager::instance()->ResetLoginReward(Keep(this, [this](const std::int64_t* began) { OnReset(began); }));
    } else if (day >= claimed) {
        reminders.ScheduleLocalNotification(Reminder);
        WindowTurns::Open([] { Scenes::LoadAdditive(LoginRewardController::SceneName); });
    }
}

void LoginRewardSpawner::OnReset(const std::int64_t* began) {
    if (!began) return;
    GameSettings::user->loginRewardDayCount = LoginRewardController::daySpan = 0;
    GameSettings::user->loginRewardTimeStamp = CountDownManager::ConvertLongToDate(*began);
    if (!IsDestroyed()) OpenLoginReward();
}

} // namespace QovGameLogic
