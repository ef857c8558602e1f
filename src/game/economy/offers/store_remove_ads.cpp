/*
 * Sells the removal of ads from a store tile. The tile goes at the start if ads are already off or
 * the edition does not sell, and later as soon as GameSettings::RemovedAds is set, whichever
 * purchase set it.
 */
#include "game/economy/offers/store_remove_ads.h"

#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/data/game_settings.h"
#include "game/economy/purchases/iap_controller.h"
#include "game/economy/purchases/store_alerts.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

void StoreRemoveAds::Start() {
    if (GameSettings::RemovedAds || AppEventsController::DisableMonetization() ||
        AppEventsController::Settings().DisableAds)
        return container->Destroy();
    txtPrice->SetText("...");
    title->SetText(Localized("banner_Title_RemoveADs"));
}

// The tile waits for an open modal alert to close before it destroys itself.
void StoreRemoveAds::Update() {
    // The supporter pack removes ads too.
    if (GameSettings::RemovedAds && !AlertBox::ModalAlertIsOpen()) return container->Destroy();
    if (iapController->IsInitialized() && !std::exchange(m_initialized, true))
        txtPrice->SetText(iapController->GetProductInfo(REMOVE_ADS).priceText);
}

void StoreRemoveAds::Purchase() {
    if (iapController->IsPurchasing()) return;
    // The callback captures nothing of the tile, so it still works if the tile has gone by the
    // time the order ends.
    iapController->BuyProductID(REMOVE_ADS, [](const std::string& productId, bool success) {
        if (!success) return StoreAlerts::Problem();
        if (productId == REMOVE_ADS) IAPController::RemoveAds();
    });
}

} // namespace QovGameLogic
