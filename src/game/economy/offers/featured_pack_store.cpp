/*
 * Sells a pack for real money from a tile and holds the grant that turns a paid order into goods.
 * The tile shows a placeholder until purchasing is ready, then the store's price, and it goes when
 * its countdown has run out or the pack has been granted. GrantFeaturePack is static, so it also
 * serves callers that have no tile; it sets the preference that AlreadyBought reads, which keeps
 * the tile away later.
 */
#include "game/economy/offers/featured_pack_store.h"

#include "engine/ui/text.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/data/time/count_down_manager.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/economy/purchases/iap_controller.h"
#include "game/economy/purchases/prices.h"
#include "game/economy/purchases/purchase_steps.h"
#include "game/economy/purchases/store_alerts.h"
#include "game/economy/store/store_tiles.h"
#include "game/ui/localization/localization_manager.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

constexpr float DiscountRate = 80;

} // namespace

bool FeaturedPackStore::AlreadyBought() {
    return platform::Preferences::HasKey(FEATURE_PACK_ONCE);
}

int FeaturedPackStore::Gems() {
    return PackedAmount(FEATURE_PACK_KEY, protocol::Currency::Gems);
}

void FeaturedPackStore::FlagAlreadyBought() {
    platform::Preferences::SetInt(FEATURE_PACK_ONCE, 1);
}

// The mark, the order's completion and the local copies of the goods all wait for a paid reply. On
// a refusal only the error message is shown: nothing is marked, the order is not completed here
// and `callback` is not run.
void FeaturedPackStore::GrantFeaturePack(const std::string& productId, Action callback) {
    RequestGrant(
        protocol::functions::GrantFreeBannerItem, {.itemId = productId},
        [productId, callback](const protocol::GrantReply* reply) {
            if (!protocol::GrantReply::Paid(reply)) return AdvertisingController::ShowErrorMessage();
            FlagAlreadyBought();
            IAPController::CompletePurchase(productId);
            CosmeticController::GrantItem(Shirt.itemId);
            CosmeticController::GrantSkin(Shirt.itemId, Shirt.skin);

            const RewardRoll shirt{
                .id = Shirt.itemId, .Skin = Shirt.skin, .type = Enums::LootBoxItens::CommonCosmetic, .quantity = 1};
            LootboxController::instance()->ShowPrizes(RewardBagPrize{.rolls = {shirt}, .gem = Gems()},
                                                      Localized("FEATURED PACK"));
            if (callback) callback();
        });
}

void FeaturedPackStore::Wake() {
    if (AlreadyBought()) node().SetActive(false);
}

void FeaturedPackStore::Start() {
    iapController = FindComponent<IAPController>();
    if (AlreadyBought() || !iapController) return node().Destroy();
    priceTXT->SetText("...");
    iapController->StartSetup({}, Guard(this, [this] { node().SetActive(false); }));
}

void FeaturedPackStore::Update() {
    // The exchange stands last in the test, so the flag flips only once the store is ready and the
    // price is written a single time.
    if (iapController && iapController->IsInitialized() && !std::exchange(m_initialized, true)) ShowPrice();

    // Without a value the tile stays as it is. Zero time left is still shown as text; only a
    // negative rest takes the tile away.
    const std::optional<TimeSpan> left = m_countdown.Step(*this);
    if (!left) return;
    if (*left < TimeSpan{}) return node().Destroy();
    if (timeLeftTXT) timeLeftTXT->SetText(Localized("Ends in", CountDownManager::FormatDateWithFullLetters(*left)));
}

void FeaturedPackStore::ShowPrice() {
    const ProductInfo product = iapController->GetProductInfo(FEATURE_PACK_KEY);
    priceTXT->SetText(product.priceText);
    // The sign is cut from the store's text and the amount comes from its separate price field, so
    // the full price stands in the same currency as the price.
    totalPriceTXT->SetText(
        FullPriceText(CurrencySignOf(product.priceText), ParseDevicePrice(product.price), DiscountRate));
    totalPriceTXT->node().SetActive(true);
    StoreTiles::ShowSeal(*discountTXT, DiscountRate);
}

void FeaturedPackStore::PurchaseItem() {
    iapController->BuyProductID(FEATURE_PACK_KEY, Bind(this, &FeaturedPackStore::OnPurchaseCompleted));
}

void FeaturedPackStore::OnPurchaseCompleted(const std::string& productId, bool success) {
    if (!success) return StoreAlerts::Problem();
    // Another product's id is passed over without a message. The tile stays until the grant
    // succeeds.
    if (productId == FEATURE_PACK_KEY) GrantFeaturePack(productId, Guard(this, [this] { node().Destroy(); }));
}

} // namespace QovGameLogic
