/*
 * Takes real money for a banner through the platform's store. The product is registered and the
 * store set up first; once it has loaded, the price appears and the purchase starts without a tap.
 * A completed purchase goes on to Purchase, which asks the service for the prize.
 */
#include "game/economy/banners/base_in_app_banner.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/economy/purchases/iap_controller.h"
#include "game/economy/purchases/store_alerts.h"
#include "platform/purchases/purchase_service.h"

namespace QovGameLogic {

void BaseInAppBanner::StartPayment() {
    purchaseButton->onClick.Add(this, Bind(this, &BaseInAppBanner::OnPurchaseClick));
    purchaseButton->node().SetActive(true);

    // Its own wrapper: another screen's has fixed its products already.
    iapController = node().Add<IAPController>();
    // An id containing "remove_ads" is registered as bought once and kept; other ids can be bought
    // repeatedly.
    iapController->AddProduct(_mBanner.Custom, Contains(_mBanner.Custom, "remove_ads") ? ProductType::NonConsumable
                                                                                       : ProductType::Consumable);
    // The purchase waits for this callback, since the price is known only when the store has
    // loaded.
    iapController->StartSetup(Bind(this, &BaseInAppBanner::OnStoreLoaded), [] { StoreAlerts::Problem(); });
}

void BaseInAppBanner::OnStoreLoaded() {
    m_price->SetText(iapController->GetProductInfo(_mBanner.Custom).priceText);
    OnPurchaseClick();
}

void BaseInAppBanner::OnPurchaseClick() {
    iapController->BuyProductID(_mBanner.Custom, Bind(this, &BaseInAppBanner::OnPurchaseCompleted));
}

void BaseInAppBanner::OnPurchaseCompleted(const std::string& productId, bool success) {
    // A success for a different product counts as a problem too, and the banner stays open with
    // its button.
    success&& productId == _mBanner.Custom ? Purchase() : StoreAlerts::Problem();
}

} // namespace QovGameLogic
