/*
 * Gives each kind of prize banner its offer and its ending. The base class calls ShowOffer as the
 * banner opens, then takes the payment, and calls HandlePurchaseSuccessful once the service has
 * granted the prize. The endings work from the copied banner and from shared controllers, not from
 * the scene's widgets, since the scene may be gone by then.
 */
#include "game/economy/banners/banner_kinds.h"

#include "engine/ui/image.h"
#include "game/backend/backend_controller.h"
#include "game/backend/records.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/data/game_settings.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/economy/purchases/iap_controller.h"
#include "game/economy/purchases/store_alerts.h"
#include "game/economy/store/store_art.h"
#include "game/economy/store/store_tiles.h"
#include "game/kit/views/card_view.h"
#include "game/tricks/cards/card_model.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

constexpr const char *GiftTitle = "banner_Title_QovGift", *GiftText = "popup_text_QovGift";
/// A player who has looked at the removal of ads is not offered it again for this long.
constexpr int RemoveAdsRestMinutes = 1440;

} // namespace

void CardBannerPurchaseBehaviour::ShowOffer() {
    UpdateText(GiftTitle, GiftText);
    // CardId gives -1 when Custom is not a number. Without a model the card view is hidden, while
    // the title and text still show.
    const CardPtr card = GameSettings::GetCardModel(CardId());
    if (card) StoreTiles::ShowCard(*cardInfo, *card);
    cardInfo->node().SetActive(card != nullptr);
}

void CardBannerPurchaseBehaviour::HandlePurchaseSuccessful() {
    SendPurchaseSucessAnalytics(ToText(CardId()));
    LootboxController::instance()->ShowPrize(Localized(GiftTitle), _mBanner.Reward, CardId(), _mBanner.Amount);
}

void CoinBannerPurchaseBehaviour::ShowOffer() {
    UpdateText(GiftTitle, GiftText);
    currentImage->sprite = IsCoins() ? StoreArt::Coins(1) : StoreArt::Gems(1);
}

void CoinBannerPurchaseBehaviour::HandlePurchaseSuccessful() {
    SendPurchaseSucessAnalytics(IsCoins() ? protocol::Currency::Coins : protocol::Currency::Gems);
    // Coins and gems have no id, so the amount also fills the place where a card passes its id.
    LootboxController::instance()->ShowPrize(Localized(GiftTitle), _mBanner.Reward, _mBanner.Amount, _mBanner.Amount);
}

void CosmeticBannerPurchaseBehaviour::ShowOffer() {
    const bool customize = _mBanner.Kind() == BannerRewards::Customize;
    // Kept in a member because the prize screen shows the same title after the payment.
    _titlekey = customize ? "banner_Title_Customize" : "banner_Title_Brading";
    UpdateText(_titlekey, customize ? "popup_text_Customize" : "popup_text_Brading");
    currentImage->sprite = ItemPicture(_mBanner.Custom, _mBanner.Skin);
}

void CosmeticBannerPurchaseBehaviour::HandlePurchaseSuccessful() {
    const std::string &item = _mBanner.Custom, &skin = _mBanner.Skin;
    // The service has granted the skin already; these calls bring the local state in line before
    // the prize is shown.
    CosmeticController::GrantItem(item);
    CosmeticController::AddLocalNewSkin(item, skin);
    CosmeticController::AddNewSkinCodeToFeedbackList(item, skin);
    // Item "hat" with skin "red" is reported as "hat_red".
    SendPurchaseSucessAnalytics(item + "_" + skin);

    // The prize screen takes a list of rolls, so the single skin goes in as a list of one.
    const RewardRoll roll{.id = item, .Skin = skin, .type = Enums::LootBoxItens::CommonCosmetic, .quantity = 1};
    LootboxController::instance()->ShowPrizes(RewardBagPrize{.rolls = {roll}}, Localized(_titlekey));
}

void RemoveAdsBannerPurchaseBehaviour::ShowOffer() {
    UpdateText("banner_Title_RemoveADs", "popup_text_RemoveADs");
    currentImage->sprite = StoreArt::NoAds();
    // Sent when the offer is shown, not when it is bought, so looking at it is enough to start the
    // rest of 1440 minutes, which is 24 hours. The callback is empty, so the offer does not wait
    // for an answer.
    BackendController::Call(protocol::functions::UpdateCountDown, {},
                            {.id = _mBanner.Id, .minutes = RemoveAdsRestMinutes}, false);
}

void RemoveAdsBannerPurchaseBehaviour::HandlePurchaseSuccessful() {
    // Custom is the store product. The purchase is completed here, after the service's grant, so a
    // refused grant does not reach this line.
    IAPController::CompletePurchase(_mBanner.Custom);
    // From here on the trigger for this banner answers false, so it is not picked for the menu
    // again.
    GameSettings::RemovedAds = true;
    StoreAlerts::Congratulate();
    SendPurchaseSucessAnalytics("RemoveAds");
}

} // namespace QovGameLogic
