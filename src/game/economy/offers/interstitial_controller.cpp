/*
 * Runs the pop-up that sells the featured pack. Show leaves the offer's name, end and discount in
 * static fields, because the component does not exist until the scene has loaded; Update hands
 * them to the deal view once, when the store's price is known. A completed order goes to
 * FeaturedPackStore's grant, which closes the pop-up on success.
 */
#include "game/economy/offers/interstitial_controller.h"

#include "game/economy/deals/daily_deal_store.h"
#include "game/economy/offers/featured_pack_store.h"
#include "game/economy/purchases/iap_controller.h"
#include "game/economy/purchases/prices.h"
#include "game/economy/purchases/store_alerts.h"
#include "platform/purchases/purchase_service.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {
namespace {

constexpr const char* FEATURE_PACK_KEY = protocol::ProductId::FeaturedPack;

// A free function, so the order's callback holds no reference to the component and the pop-up may
// be gone when it runs.
void OnPurchaseCompleted(const std::string& productId, bool success) {
    if (!success) return StoreAlerts::Problem();
    if (productId == FEATURE_PACK_KEY) FeaturedPackStore::GrantFeaturePack(productId, InterstitialController::Close);
}

} // namespace

void InterstitialController::Show(std::string display, DateTime end, float discountRate) {
    m_displayName = std::move(display);
    m_endDate = end;
    m_discount = discountRate;
    Scenes::LoadAdditive(SceneName);
}

void InterstitialController::Start() {
    iapController->AddProduct(FEATURE_PACK_KEY, ProductType::Consumable);
    iapController->InitializePurchasing();
}

void InterstitialController::Update() {
    // The flag is exchanged only after the store is ready; the frames before that leave the deal's
    // placeholder alone.
    if (!iapController->IsInitialized() || std::exchange(m_initialized, true)) return;
    const ProductInfo product = iapController->GetProductInfo(FEATURE_PACK_KEY);
    // An empty name keeps the text that the deal already has.
    if (!m_displayName.empty()) deal->SetDisplayName(m_displayName);
    deal->SetEndDate(m_endDate, false);
    deal->SetPrice(product.priceText, m_discount, ParseDevicePrice(product.price), GetCurrency(product.priceText));
}

std::string InterstitialController::GetCurrency(std::string_view priceText) {
    return CurrencySignOf(priceText);
}

void InterstitialController::PurchaseProduct() {
    iapController->BuyProductID(FEATURE_PACK_KEY, OnPurchaseCompleted);
}

void InterstitialController::OnDestroy() {
    m_endDate = {};
    m_displayName.clear();
}

} // namespace QovGameLogic
