/*
 * Turns the result of a purchase into an alert with localized texts and a fitting picture.
 * Refusals are sorted by outcome, and a lost link is passed on to the connection alert. Good news
 * shares one helper, except for the congratulation, which needs to know whether its alert was
 * really shown.
 */
#include "game/economy/purchases/store_alerts.h"

#include "game/backend/connection_alert.h"
#include "game/backend/records.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

namespace StoreAlerts {
namespace {

AlertPicture PictureOf(std::string_view currency) {
    // Anything other than gems is pictured as coins.
    return currency == protocol::Currency::Gems ? AlertPicture::Gems : AlertPicture::Coins;
}

} // namespace

void NotEnough(std::string_view currency) {
    const bool gems = currency == protocol::Currency::Gems;
    AlertBox::Alert(Localized(gems ? "NoGemsForItemAlertTitle" : "NoCoinsForItemAlertTitle"),
                    Localized(gems ? "NoGemsForItemAlertText" : "NoCoinsForItemAlertText"), AlertBox::ALERT_OK, {}, {},
                    {}, false, PictureOf(currency));
}

void Refused(PurchaseOutcome outcome, std::string_view currency, const Action& reloadPrice) {
    switch (outcome) {
        // Nothing was refused, so no alert is due; the good news is left to the caller.
        case PurchaseOutcome::Bought: return;
        case PurchaseOutcome::TooLittleMoney: return NotEnough(currency);
        case PurchaseOutcome::LinkLost: return ConnectionAlert::Show({});
        case PurchaseOutcome::StalePrice:
            // The reload does not depend on the alert, so the new price is fetched even when the
            // alert is dropped.
            if (reloadPrice) reloadPrice();
            // The new price is in the same money.
            AlertBox::Alert(Localized("PriceChangedAlertTitle"), Localized("PriceChangedAlertText"), AlertBox::ALERT_OK,
                            {}, {}, {}, false, PictureOf(currency));
            return;
        case PurchaseOutcome::Refused: return Problem();
    }
}

// Takes the key of a text, not the text itself, so callers pass names such as
// "PurchaseDeclinedText".
void Problem(std::string_view textKey) {
    AlertBox::Alert(Localized("StoreProblemsAlertTitle"), Localized(textKey), AlertBox::ALERT_OK, {}, {}, {}, false,
                    AlertPicture::Problem);
}

void Good(std::string title, std::string message, AlertPicture picture) {
    AlertBox::Alert(std::move(title), std::move(message), AlertBox::ALERT_OK, {}, {}, {}, true, picture);
}

void CoinsBought(int coins) {
    Good(Localized("InAppBuyCoinsAlertTitle"), Localized("InAppBuyCoinsAlertText", coins), AlertPicture::Coins);
}

void GemsBought(int gems) {
    Good(Localized("InAppBuyGemsAlertTitle"), Localized("InAppBuyGemsAlertText", gems), AlertPicture::Gems);
}

void NicePack() {
    // The exclamation is itself a text key.
    Good(Localized("Wooow!"), Localized("NicePackAlertText"));
}

void Congratulate(Action then) {
    // `then` is passed as a copy, not moved, because the line below may still need it.
    const bool shown = AlertBox::Alert(Localized("Wow"), Localized("CongratulationAlert"), AlertBox::ALERT_OK, then, {},
                                       {}, true, AlertPicture::Success);
    // A shown alert runs `then` on OK, and a dropped one never would. Checking the result makes
    // sure that the follow-up is neither lost nor run twice.
    if (!shown && then) then();
}

} // namespace StoreAlerts

} // namespace QovGameLogic
