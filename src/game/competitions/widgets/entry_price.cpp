/*
 * Compares an entry's price with the player's balances, explains a shortage and announces a
 * payment. Nothing here takes coins or gems away: CheckBalances only reads them, and AnnouncePaid
 * belongs after the charge.
 */
#include "game/competitions/widgets/entry_price.h"

#include "game/data/game_settings.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {

namespace {

void ReportSpent(int amount, const char* currency) {
    if (amount <= 0) return;
    AnalyticsController::CustomEvent("resource", "currencySpend",
                                     {{"resource", currency}, {"amount", amount}, {"source", "tournamentTicket"}});
}

} // namespace

bool EntryPrice::CheckBalances() const {
    // The shortage is itself a price, where zero or less means enough. A price of 500 coins and 10
    // gems against 300 and 40 leaves 200 and -30, so the coins alert appears and the result is
    // false.
    const EntryPrice missing{coins - GameSettings::coins, gems - GameSettings::gems};
    missing.ExplainRefusal();
    return missing.coins <= 0 && missing.gems <= 0;
}

void EntryPrice::ExplainRefusal() const {
    if (gems > 0) {
        AlertBox::Alert(Localized("NoGemsForItemAlertTitle"), Localized("NoGemsForItemAlertText"), AlertBox::ALERT_OK,
                        {}, {}, {}, false, AlertPicture::Gems);
    } else if (coins > 0) {
        AlertBox::Alert(Localized("NoCoinsForItemAlertTitle"), Localized("NoCoinsForItemAlertText"), AlertBox::ALERT_OK,
                        {}, {}, {}, false, AlertPicture::Coins);
    }
}

void EntryPrice::AnnouncePaid() const {
    ReportSpent(gems, protocol::Currency::Gems);
    ReportSpent(coins, protocol::Currency::Coins);
    // One sound at most: coins decide it when both were paid, and a free entry is silent, though
    // the profile is still refreshed.
    if (coins > 0 || gems > 0) SoundManager::instance()->PlaySound(coins > 0 ? "ui_buyCoins" : "ui_buyGems");
    ProfileView::Refresh();
}

} // namespace QovGameLogic
