/*
 * Fills one store tile and carries its purchase through, along a path chosen by the tile's
 * currency. Packs for coins or gems go through BuyWithCurrency and end in an alert or in
 * OnCoinsBought. A real-money pack passes through the IAP controller to OnPaid, which asks the
 * service for the gems, and then to OnGemsGranted, which closes the purchase. SetData must come
 * before the other calls, and leaves catalog, store and hcEarned to be set separately.
 */
#include "game/economy/store/in_app_consumable_item.h"

#include "engine/ui/text.h"
#include "game/economy/deals/daily_deal_store.h"
#include "game/economy/purchases/iap_controller.h"
#include "game/economy/purchases/prices.h"
#include "game/economy/purchases/purchase_steps.h"
#include "game/economy/purchases/store_alerts.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/preferences.h"
#include "platform/purchases/purchase_service.h"

namespace QovGameLogic {

using namespace protocol::Currency;

void InAppConsumableItem::SetData(std::string id, std::string tit, int quant, CurrencyType curr, IAPController* iap,
                                  int price) {
    key = std::move(id);
    _currency = curr;
    _iap = iap;
    costValue = price;
    _earnQuantity = quant;
    title->SetText(std::move(tit));
    quantity->SetText("×" + LocalizedDigits(quant));
    // A real-money tile shows dots until UpdateInfo finds the shop's own price text; the number
    // passed in is not shown for it.
    cost->SetText(curr == CurrencyType::realTransaction ? "..." : LocalizedDigits(price));
}

void InAppConsumableItem::UpdateInfo() {
    // The currency is tested first, so a tile for coins or gems never touches _iap here.
    if (_currency == CurrencyType::realTransaction && _iap->IsInitialized())
        cost->SetText(_iap->GetProductInfo(key).priceText);
}

void InAppConsumableItem::onClicButton() {
    switch (_currency) {
        case CurrencyType::softCurrency:
            return BuyWithCurrency({key, catalog, store, Coins, costValue}, StoreAlerts::NicePack);
        case CurrencyType::hardCurrency:
            return BuyWithCurrency({key, catalog, store, Gems, costValue}, Keep(this, [this] { OnCoinsBought(); }));
        case CurrencyType::realTransaction: return _iap->BuyProductID(key, Bind(this, &InAppConsumableItem::OnPaid));
    }
}

void InAppConsumableItem::OnCoinsBought() const {
    StoreAlerts::CoinsBought(_earnQuantity);
    SoundManager::instance()->PlaySound("ui_buyGems");
    AnalyticsController::CustomEvent("resource", "currencySpend",
                                     {{"resource", Gems}, {"amount", costValue}, {"source", "purchase" + key}});
    // The mark is stored under this item's key, so that the daily deals can tell that it was
    // bought.
    platform::Preferences::SetInt(DailyDealStore::BoughtMark(key), 1);
    platform::Preferences::Save();
}

void InAppConsumableItem::OnPaid(const std::string& productId, bool success) {
    // An answer about another product is left alone, without even an alert.
    if (productId != key) return;
    const std::optional<std::string> transaction = platform::PurchaseService::OpenTransaction(key);
    // Success alone is not enough: without an open transaction there is no id to ask for the grant
    // with.
    if (!success || !transaction) return StoreAlerts::Problem();
    // The product's details are copied into the callback, so the analytics report the price and
    // currency as they stood when the grant was asked for.
    RequestGrant(
        protocol::functions::GrantGemPack, {.productId = key, .transactionId = *transaction},
        Keep(this, [this, product = _iap->GetProductInfo(key)](
                       const protocol::OrRefusal<protocol::GemPackGrant>* reply) { OnGemsGranted(reply, product); }));
}

void InAppConsumableItem::OnGemsGranted(const protocol::OrRefusal<protocol::GemPackGrant>* reply,
                                        const ProductInfo& product) const {
    // Both a null reply and a refusal leave before CompletePurchase, so the purchase is closed
    // only once the gems have been granted.
    if (!reply || reply->refusal) return StoreAlerts::Problem();
    IAPController::CompletePurchase(key);
    // The reply has shown the gems that the service holds, which an earlier try with its reply lost may have paid.
    ProfileView::Refresh();
    SoundManager::instance()->PlaySound("ui_buyMoney");
    StoreAlerts::GemsBought(hcEarned);

    AnalyticsController::Transation(key, hcEarned, product.currencyCode);
    AnalyticsController::BusinessEvent(product.currencyCode, MinorUnits(product.price), "Currency", key, "shop", false);
    AnalyticsController::BusinessEvent(product.currencyCode, product.price, "Currency", key);
    AnalyticsController::CustomEvent("resource", "currencyAcquire",
                                     {{"resource", Gems}, {"amount", hcEarned}, {"source", "purchase" + key}});
}

} // namespace QovGameLogic
