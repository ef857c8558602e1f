/*
 * Takes a real-money purchase from setup to the report of its payment. Products gather in
 * `builder` and reach the platform's service when setup creates it; the service then reports back
 * through four bound methods. A buy stores one product id and one callback, and a report of
 * payment has to match that id before the callback hears of success. Confirming is a separate,
 * later step for whoever had the goods granted, as the removal of ads shows.
 */
#include "game/economy/purchases/iap_controller.h"

#include "game/backend/network_manager.h"
#include "game/data/game_settings.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/offers/store_remove_ads.h"
#include "game/economy/purchases/prices.h"
#include "game/economy/purchases/purchase_sheet.h"
#include "game/economy/purchases/purchase_steps.h"
#include "game/economy/purchases/store_alerts.h"
#include "game/ui/analytics/analytics_controller.h"
#include "platform/purchases/purchase_service.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {

using platform::PurchaseFailureReason;

void IAPController::AddProduct(const std::string& key, ProductType productType) {
    // A key added twice keeps the type it was first given.
    builder.try_emplace(key, productType);
}

void IAPController::StartSetup(Action callbackWhenStoreLoaded, Action callbackWhenStoreError) {
    m_onStoreLoaded = std::move(callbackWhenStoreLoaded);
    m_onStoreError = std::move(callbackWhenStoreError);
    InitializePurchasing();
}

void IAPController::InitializePurchasing() {
    // The flag rises only in OnInitialized, so a setup that failed can be started again; `emplace`
    // then destroys the old service before it builds the new one.
    if (m_initialized) return;
    m_service.emplace(builder, platform::PurchaseService::Listener{Bind(this, &IAPController::OnInitialized),
                                                                   Bind(this, &IAPController::OnInitializeFailed),
                                                                   Bind(this, &IAPController::ProcessPurchase),
                                                                   Bind(this, &IAPController::OnPurchaseFailed)});
}

void IAPController::OnInitialized() {
    Log::Info("OnInitialized: PASS");
    // Raised before the callback, which can therefore ask for product details or buy at once.
    m_initialized = true;
    if (m_onStoreLoaded) m_onStoreLoaded();
}

void IAPController::OnInitializeFailed(const std::string& error) {
    Log::Info("OnInitializeFailed InitializationFailureReason:" + error);
    if (m_onStoreError) m_onStoreError();
}

ProductInfo IAPController::GetProductInfo(const std::string& id) const {
    // Until setup has run, `m_service` is empty and must not be dereferenced.
    const platform::Product* product = m_initialized ? m_service->Find(id) : nullptr;
    if (!product) return {};
    // The price that the player reads follows the game's language; the bare number stays as the device wrote it.
    return {PriceAsRead(product->currencyCode, product->cents), product->title, product->description,
            product->currencyCode, product->Price()};
}

void IAPController::BuyProductID(const std::string& productId, PurchaseCallback c) {
    if (!m_initialized) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        return c(productId, false);
    }
    // Each buy replaces the id and callback of the one before, so a report for any other product
    // is only logged.
    currentProductID = productId;
    callback = c;

    // With no link to the game's service, the player would pay for goods that cannot come.
    const platform::Product* product = m_service->Find(productId);
    if (!product || !NetworkManager::instance()->IsConnected()) {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return c(productId, false);
    }
    Log::Info(Format("Purchasing product asychronously: '{0}'", productId));
    // Set ahead of the call, so that a report made during it would have the last word. Nothing
    // below lowers the flag: that is left to the service's reports.
    m_purchasing = true;
    if (m_service->InitiatePurchase(*product)) PurchaseSheet::Show();
}

void IAPController::ProcessPurchase(const platform::Product& product) {
    if (product.id != currentProductID || !callback) return Log::Info("inside process purchase else: " + product.id);
    Log::Info(Format("ProcessPurchase: PASS. Product: '{0}'", product.id));
    m_purchasing = false;
    CurrentCurrency = product.currencyCode;
    // A copy is called, because the callback may start another purchase, and that assigns
    // `callback` while it would still be running.
    PurchaseCallback{callback}(product.id, true);
}

void IAPController::OnPurchaseFailed(const platform::Product& product, PurchaseFailureReason failureReason) {
    Log::Info(Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.id, failureReason));
    m_purchasing = false;
    switch (failureReason) {
        // A duplicate counts as paid: it takes the same path as a fresh payment, with the same
        // check of the id, so its goods can still be granted.
        case PurchaseFailureReason::DuplicateTransaction: return ProcessPurchase(product);
        case PurchaseFailureReason::UserCancelled: return StoreAlerts::Problem("PurchaseCancelledText");
        case PurchaseFailureReason::PaymentDeclined: return StoreAlerts::Problem("PurchaseDeclinedText");
        case PurchaseFailureReason::ExistingPurchasePending: return StoreAlerts::Problem();
    }
}

void IAPController::CompletePurchase(const std::string& productId) {
    platform::PurchaseService::ConfirmPendingPurchase(productId);
}

void IAPController::RemoveAds() {
    RequestGrant(protocol::functions::RemoveAdsPurchase, [](const std::string* reply) {
        // Without a reply the purchase is left unconfirmed, so the ads can still be removed later
        // without a second charge.
        if (!reply) return AdvertisingController::ShowErrorMessage();
        CompletePurchase(protocol::ProductId::RemoveAds);
        GameSettings::RemovedAds = true;
        StoreAlerts::Congratulate([] {
            // The tile is looked up when this runs, not captured earlier, as the store may have
            // closed by then.
            if (const auto* tile = FindComponent<StoreRemoveAds>()) tile->container->Destroy();
        });
        AnalyticsController::CustomEvent("ads", "store", {{"ID_grantedItem", "RemoveAds"}});
    });
}

} // namespace QovGameLogic
