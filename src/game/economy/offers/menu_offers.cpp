#include "game/economy/offers/menu_offers.h"

#include "game/economy/banners/banner_ads_prize_behaviour.h"
#include "game/economy/banners/banner_ads_prize_ui_behaviour.h"
#include "game/economy/daily_chest/daily_chest_button.h"
#include "game/economy/deals/daily_deal_store.h"
#include "game/economy/store/store_art.h"
#include "game/kit/kit.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/menu/side_column.h"

namespace QovGameLogic {
namespace {

/// The buttons' components must run while their buttons are hidden, so they lie on the column.
void BuildChest(Node& column) {
    auto& chest = kit::EmojiButton(column, {.name = "ChestButton",
                                            .key = "ChestButton",
                                            .sprite = StoreArt::Chest(false),
                                            .tone = kit::Tone::Gem,
                                            .onClick = DailyChestButton::OnClick});
    chest.badge->node().SetActive(true);
    chest.node().SetActive(false);
    column.Add<DailyChestButton>().button = chest.node();
}

void BuildFeaturedOffer(Node& column, AppMainMenu& menu) {
    auto& button = kit::EmojiButton(
        column, {.name = "FeaturedButton", .emoji = "🛍", .tone = kit::Tone::Alert, .sound = "", .onClick = [] {
                     AppMainMenu::OpenStore();
                 }});
    button.node().SetActive(false);
    auto& deal = button.node().Add<DailyDealStore>();
    deal.m_displayText = button.label;
    // Across the tile's top edge, clear of its picture, as the gift's banner line is above its tile: the room under
    // the tile is the caption's, which an offer's name fills with two lines.
    deal.countDownText = kit::Tag(button.node(), {.name = "FeaturedTimer",
                                                  .place = Place::Top(-MenuSide::TagAbove, 0, MenuSide::TagHeight),
                                                  .text = " ",
                                                  .color = kit::Night});
    deal.timeAlone = true;
    menu.featuredOfferButton = deal;
}

void BuildPrizeBanner(Node& column) {
    auto& button = kit::EmojiButton(column, {.name = "BannerButton", .tone = kit::Tone::Video});
    Node& node = button.node();
    node.SetActive(false);
    auto& look = node.Add<BannerAdsPrizeUIBehaviour>();
    button.wired.Add(&look, Bind(look, &BannerAdsPrizeUIBehaviour::OnBannerAdsClick));
    look.bannerTitle = button.label;
    look.bannerImage = button.icon;
    // On a plate of its own, as the featured pack's clock: the sunset behind the tile's top takes no word's colour.
    look.bannerDescription = kit::Tag(
        node, {.name = "Description", .place = Place::Top(-MenuSide::TagAbove, 0, MenuSide::TagHeight), .text = " "});
    look.bannerAds =
        kit::Icon(node,
                  {.name = "Video", .place = Place::BottomRight(-16, 22, 52, 52), .icon = "video", .outlined = true})
            .node();
    kit::Bob(button.icon->node(), 4);
    column.Add<BannerAdsPrizeBehaviour>().bannerAdsPrizeUiBehaviour = look;
}

} // namespace

void BuildMenuOffers(Node& column, AppMainMenu& menu) {
    BuildChest(column);
    BuildFeaturedOffer(column, menu);
    BuildPrizeBanner(column);
}

} // namespace QovGameLogic
