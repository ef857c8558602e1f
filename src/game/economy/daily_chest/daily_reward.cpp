/*
 * Fetches the day's chest from the service, adds its prize to the player, and runs the screen
 * where a chest is picked. The reply is kept in static state, so it outlives the screen and can
 * arrive before it opens. Picking a chest reveals a prize that has been received already. The end
 * of that animation opens the other chests, and the end of the next one starts the countdown to
 * closing.
 */
#include "game/economy/daily_chest/daily_reward.h"

#include "game/app/edition/app_events_controller.h"
#include "game/app/start_up/mock_data.h"
#include "game/backend/records.h"
#include "game/data/game_settings.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/daily_chest/daily_chest.h"
#include "game/economy/deals/bundles.h"
#include "game/economy/purchases/purchase_steps.h"
#include "game/kit/kit.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/preferences.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {
namespace {

using ChestType = DailyChestModel::ChestType;

/// Spares the service the question, and the player a button that leads to nothing.
constexpr const char* AskedTodayKey = "DailyChestAsked";
// Fills the chests for which the service named no other possible prize.
constexpr const char* FillerPrize = "DailyRewardPrize";

// An unknown id gives an empty item instead of failing, so callers get a model in any case.
DailyChestModel ModelOf(const std::string& itemId) {
    const CatalogItem item = Bundles::Find(itemId).value_or(CatalogItem{});
    return {Bundles::NameOf(item), item.ItemClass == protocol::ChestCoinsClass ? ChestType::COINS : ChestType::CUSTOM,
            item};
}

/// The reply's balances are shown already, as it comes.
void Receive(const DailyChestModel& prize, int before) {
    // The balance holds the prize by now, so the amount is the difference: 200 coins before and
    // 250 now are reported as 50.
    Bundles::Receive(prize.customItem);
    if (prize.type != ChestType::COINS) return;
    AnalyticsController::CustomEvent(
        "resource", "currencyAcquire",
        {{"resource", protocol::Currency::Coins}, {"amount", GameSettings::coins - before}, {"source", "dailyReward"}});
}

} // namespace

bool DailyReward::IsDue() {
    // The user is tested before the level is read, since there may be none yet.
    return !_isChecked && !AppEventsController::OfflineMode() && GameSettings::user &&
           GameSettings::user->level() >= MIN_REAWARD_LEVEL && !platform::Preferences::HasKey(AskedTodayKey) &&
           TutorialManager::IsTutorialAlreadyPlayed("Tutorial Stall");
}

void DailyReward::CheckDailyReward(Action then) {
    if (!IsDue()) return;
    // Set before the request goes out, so a second call while the reply is pending does not ask
    // again.
    _isChecked = true;
    RequestGrant(protocol::functions::GetDailyReward,
                 [then, before = GameSettings::coins](const protocol::DailyChestReply* reply) {
                     if (!reply) {
                         // Without a reply the chest becomes due again, so the player can retry;
                         // `then` does not run in this case.
                         _isChecked = false;
                         return AdvertisingController::ShowErrorMessage();
                     }
                     // An answer without a chest counts too, so the question is not repeated
                     // today.
                     MarkForToday(AskedTodayKey);
                     if (reply->HasChest()) {
                         _rewards = *reply;
                         // The prize is added here, before any chest is picked, so leaving the
                         // screen early does not lose it.
                         Receive(ModelOf(reply->earned), before);
                     }
                     if (then) then();
                 });
}

void DailyReward::OpenDailyReward() {
    // An open screen is refreshed instead of being loaded a second time.
    if (auto* screen = FindComponent<DailyReward>()) return screen->Settings();
    if (!Scenes::IsPresent(SceneName)) Scenes::LoadAdditive(SceneName);
}

void DailyReward::Start() {
    if (MockData::alreadyLoaded) {
        Settings();
    } else {
        StartRoutine(MockData::SetMockData(Bind(this, &DailyReward::Settings)));
    }
}

void DailyReward::Settings() {
    const bool hasPrize = _rewards.HasChest() && !_alreadyOppened;
    kit::SetKey(*hint, hasPrize ? "ChestText" : "ChestEmptyText");
    // The empty text stays until a chest arrives and Settings runs again. If the answer holds no
    // chest, that second run stops here, because the check is no longer due.
    if (!hasPrize) return CheckDailyReward(Bind(this, &DailyReward::Settings));

    m_finished = 0;
    earned = ModelOf(_rewards.earned);
    possibilities.assign(chests.size(), ModelOf(FillerPrize));
    // Each lot goes to a random place, where it replaces the filler or an earlier lot. The place
    // of the chosen chest is filled like the others but not shown.
    for (const protocol::ChestLot& possible : _rewards.possibles)
        Random::Shared().Pick(possibilities) = ModelOf(possible.id);
}

void DailyReward::Choose(DailyChest& chest) {
    // Taps before the prize is ready are ignored and leave the flag alone. The exchange lets the
    // first valid tap through and turns down later ones; the flag is static, so reopening the
    // screen does not offer the chest again.
    if (!earned || std::exchange(_alreadyOppened, true)) return;
    kit::SetKey(*hint, "ChestWonText");
    chest.ShowPrize(*earned, true);
}

void DailyReward::FinishDailyReward() {
    // The first to finish is the chosen chest, and the second is one of those that it opened.
    if (++m_finished == 2) After(timeoutToCloseScreen, RemoveScreen);
    // With three chests, the first report opens the other two. The second report sets the timer
    // and the third does not set it again; both find nothing left to open.
    for (std::size_t index = 0; index < chests.size(); ++index) {
        if (!chests[index]->oppened) chests[index]->ShowPrize(possibilities[index], false);
    }
}

void DailyReward::OnDestroy() {
    ProfileView::Refresh();
}

} // namespace QovGameLogic
