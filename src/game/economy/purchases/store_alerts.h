#pragma once

#include "game/prelude.h"

#include "game/backend/purchase_outcome.h"
#include "game/ui/alerts/alert_box.h"

namespace QovGameLogic {

/// The answers that a purchase can get. Like any alert, each is dropped while another is open.
namespace StoreAlerts {

/// `currency` is "SC" or "HC".
void NotEnough(std::string_view currency);
/// For a purchase with coins or gems that the service did not make: too little money, a lost link, a price that has
/// changed (`reloadPrice` then shows the new one), or any other refusal.
void Refused(PurchaseOutcome outcome, std::string_view currency, const Action& reloadPrice = {});
/// For a purchase that failed for any other reason.
void Problem(std::string_view textKey = "StoreProblemsAlertText");
/// For a purchase that went well, with the mark of a perfect touch unless the money bought is shown.
void Good(std::string title, std::string message, AlertPicture picture = AlertPicture::Success);
/// For coins or gems bought, with the money beside the sentence.
void CoinsBought(int coins);
void GemsBought(int gems);
void NicePack();
/// For a real-money offer. `then` runs on OK, and at once when the alert is dropped.
void Congratulate(Action then = {});

} // namespace StoreAlerts

} // namespace QovGameLogic
