/*
 * Builds the pop-up that offers the featured pack and wires its parts together. The registration
 * at the end ties the builder to the scene's name, which is what InterstitialController::Show
 * loads. The builder leaves the name, price and countdown to the components: the controller passes
 * the offer to the deal view, and the deal view holds the texts to fill.
 */
#include "game/characters/pictures/figure_pictures.h"
#include "game/economy/deals/daily_deal_store.h"
#include "game/economy/offers/featured_pack_store.h"
#include "game/economy/offers/interstitial_controller.h"
#include "game/economy/purchases/iap_controller.h"
#include "game/economy/store/store_art.h"
#include "game/economy/store/store_tiles.h"
#include "game/kit/kit.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

/// The discount's seal hangs over the offer's top right corner: the bundle's name keeps clear of it on both sides, so
/// that it stays in the middle.
constexpr float NameSides = 150;

/// A picture of the pack's goods with their count under it.
void Goods(Node& offer, float across, SpritePtr picture, Vec2 size, std::string count) {
    kit::Picture(offer, {.place = Place::Centre(across, -80, size.x, size.y), .sprite = std::move(picture)});
    kit::Number(offer,
                {.place = Place::Centre(across, 58, 300, 66), .text = std::move(count), .size = 66, .outlined = true});
}

void BuildInterstitial(Scene& scene) {
    const kit::ModalParts modal =
        kit::Modal(scene, {.title = "FEATURED PACK", .onClose = InterstitialController::Close});
    AddBackKey(*modal.close);
    const Ref<InterstitialController> popUp = modal.Add<InterstitialController>();
    // The controller uses this reference and `deal` without a check in its Start and Update, so
    // both must be set while the scene is built.
    popUp->iapController = modal.Add<IAPController>();

    Node& offer = kit::Panel(
        modal.body,
        {.name = "Offer", .place = kit::FullWidth(modal.body, 600), .fill = StoreTiles::FeaturedFill, .rays = true});
    auto& deal = offer.Add<DailyDealStore>();
    popUp->deal = deal;
    deal.m_displayText = kit::Title(offer, {.name = "Name", .place = Place::TopBand(24, 80, NameSides), .size = 66});
    // The two goods lie evenly about the middle: 280 wide at -170 and 170, they cover -310 to -30
    // and 30 to 310, which leaves a gap of 60.
    Goods(offer, -170, ItemPicture(FeaturedPackStore::Shirt.itemId, FeaturedPackStore::Shirt.skin), {280, 280}, "×1");
    // The count comes from the same Gems() that the reveal after the purchase uses, so the two
    // agree.
    Goods(offer, 170, StoreArt::Gems(2), {280, 200}, LocalizedDigits(FeaturedPackStore::Gems()));
    // The seal is 164 wide and hangs 30 over the edge, so it covers 134 of the offer's inside.
    // NameSides must stay above that; at 150 it leaves 16 free.
    deal.m_discountText = StoreTiles::DiscountSeal(offer, Place::TopRight(-30, -30, 164, 164));
    deal.m_fullPriceText = StoreTiles::OldPrice(offer, Place::BottomLeft(60, 100, 140, 56), 52);
    // The line fills 14 to 58 from the bottom, just under the button, which begins at 70.
    deal.countDownText =
        kit::Label(offer, {.name = "Countdown", .place = Place::BottomBand(14, 44), .size = 30, .outlined = true});
    deal.m_priceText = kit::Button(offer, {.name = "PurchaseButton",
                                           .place = Place::Bottom(70, 340, 116),
                                           .text = "...",
                                           .onClick = Bind(popUp, &InterstitialController::PurchaseProduct)})
                           .label;
}

const SceneRegistration registration{InterstitialController::SceneName, BuildInterstitial};

} // namespace

} // namespace QovGameLogic
