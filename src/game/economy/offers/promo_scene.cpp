/*
 * Builds the pop-up that advertises the supporter pack: a picture, a row of goods, a description
 * and a button to the store. The registration ties the builder to the name that
 * LegendaryStarPackController::Show loads. Both buttons end in that controller's static methods,
 * which run its caller's callback.
 */
#include "game/characters/pictures/figure_pictures.h"
#include "game/economy/offers/legendary_star_pack_controller.h"
#include "game/economy/store/store_art.h"
#include "game/economy/store/store_tiles.h"
#include "game/kit/kit.h"
#include "game/kit/views/takes_turns.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/shell/back_key.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {
namespace {

void BuildPromo(Scene& scene) {
    using Promo = LegendaryStarPackController;
    const kit::ModalParts modal = kit::Modal(scene, {.title = "StoreSupporterPack", .onClose = Promo::Close});
    AddBackKey(*modal.close);
    modal.root.Add<kit::TakesTurns>();

    Node& stage = kit::Panel(
        modal.body,
        {.name = "Stage", .place = kit::FullWidth(modal.body, 500), .fill = StoreTiles::SupporterFill, .rays = true});
    kit::Picture(stage, {.place = Place::Bottom(3, 560, 490), .sprite = StoreArt::Supporter()});
    kit::Sparkles(stage);

    Node& goods = kit::Row(modal.body, {.name = "Goods", .place = kit::FullWidth(modal.body, 140)});
    // The first piece stands for the whole uniform in this row, so the list must not be empty and
    // its order decides which piece is pictured.
    const protocol::SupporterPack::Piece& shirt = protocol::SupporterPack::Uniform[0];
    StoreTiles::Goods(goods, ItemPicture(shirt.itemId, shirt.skin), "×1");
    StoreTiles::Goods(goods, kit::GemSprite(), LocalizedDigits(protocol::SupporterPack::Gems));
    StoreTiles::Goods(goods, kit::CoinSprite(), LocalizedDigits(protocol::SupporterPack::Coins));
    StoreTiles::Goods(goods, StoreArt::NoAds(), "∞");

    // The controller's Start writes the text without a check, so the label has to be set here.
    modal.Add<Promo>()->txtDescription = kit::Body(modal.body, {.name = "Description"});
    // This button buys nothing: Purchase closes the pop-up and opens the store at the supporter
    // section.
    kit::Pulse(kit::Button(modal.actions, {.name = "PromoBuyButton",
                                           .place = Place::Size(520, 130),
                                           .key = "StoreSeeOffer",
                                           .onClick = Promo::Purchase})
                   .node());
}

const SceneRegistration registration{LegendaryStarPackController::SceneName, BuildPromo};

} // namespace

} // namespace QovGameLogic
