/*
 * Buys the coach's card through the service, then loads the training list again, and counts
 * `coachTimeSpan` down by the frames' time.
 */
#include "game/economy/store/app_store_menu.h"

#include "engine/ui/text.h"
#include "game/backend/backend_controller.h"
#include "game/backend/records.h"
#include "game/data/game_settings.h"
#include "game/economy/purchases/store_alerts.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {

void AppStoreMenu::OnClickCoach() {
    BackendController::Call(
        protocol::functions::PurchaseCoachCard, Keep(this, [this](const std::string* reply) {
            if (!reply) return;
            // Success is told by form alone: a reply that parses as JSON is a purchase, while
            // other text is logged as the error and shown as too few coins.
            if (Json::TryParse(*reply)) {
                ProfileView::Refresh();
                const int trickId = _coachCardModel ? _coachCardModel->trick->id : 0;
                AnalyticsController::CustomEvent(
                    "resource", "currencySpend",
                    {{"resource", protocol::Currency::Coins}, {"amount", _coachCost}, {"source", ToText(trickId)}});
            } else {
                Log::Error(*reply);
                StoreAlerts::NotEnough(protocol::Currency::Coins);
            }
            // The store may be closed before the reply comes, and then only this reload is left
            // out.
            if (!IsDestroyed()) LoadingTrainingItems();
        }));
}

void AppStoreMenu::StepCoachCountdown() {
    if (!coachTimeSpan || !coachTimeLeft) return;
    const TimeSpan left = std::max(TimeSpan{}, *coachTimeSpan - TimeSpan::FromSeconds(Time::Delta()));
    coachTimeSpan = left;
    // From a minute up, hours and minutes are shown, below it seconds: 90 seconds give 00:01, 45
    // give 45s.
    const std::string time = left >= TimeSpan::FromMinutes(1) ? Format("{0:D2}:{1:D2}", left.Hours(), left.Minutes())
                                                              : Format("{0:D2}s", left.Seconds());
    coachTimeLeft->SetText(Format("{0}: {1}", Localized("end in"), time));
}

} // namespace QovGameLogic
