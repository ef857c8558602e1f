#include "game/economy/store/store_tiles.h"

#include "engine/paint/painter.h"
#include "engine/paint/sprite.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/group.h"
#include "engine/ui/scroll_view.h"
#include "game/backend/records.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/economy/deals/bundles.h"
#include "game/economy/deals/daily_deal_store.h"
#include "game/economy/offers/featured_pack_store.h"
#include "game/economy/offers/store_legendary_package.h"
#include "game/economy/offers/store_remove_ads.h"
#include "game/economy/purchases/iap_controller.h"
#include "game/economy/store/in_app_consumable_item.h"
#include "game/economy/store/intense_training_consumable_item.h"
#include "game/economy/store/lone_shelf.h"
#include "game/economy/store/store_art.h"
#include "game/kit/kit.h"
#include "game/kit/views/grows_into_room.h"
#include "game/tricks/cards/card_model.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

namespace StoreTiles {
namespace {

/// A tablet's tiles and offers as large as a phone's: they would grow in height too, and a tablet, no taller than a
/// phone in points, would show fewer of them. At 7% the gems' shelf no longer stood whole under the daily deals once
/// the featured pack had gone, and a sixth of the screen stood bare under the title; at 15% the second row of the
/// daily deals, whole on a phone as the store opens, stood cut by the menu's bar.
constexpr float LargestGrowth = 1;

constexpr Fill GemFill{Color::Hex(0x1F78F0), Color::Hex(0x1B2A8F)};
constexpr Fill CoinFill{Color::Hex(0xF08A2A), Color::Hex(0x7A2F6E)};
constexpr float WideHeight = 396;

Node& Tile(Node& parent, std::string name, const Fill& fill = {kit::PanelColor, kit::Night}) {
    Node& tile = kit::Panel(parent, {.name = std::move(name), .place = Place::Size(Size.x, Size.y), .fill = fill});
    kit::Enter(tile);
    return tile;
}

/// Only looks like a button: the touch goes to the tile.
kit::StyledButton& Price(Node& tile, kit::ButtonDesc desc) {
    if (!desc.place) desc.place = Place::BottomBand(22, 88, 26);
    kit::StyledButton& price = kit::Button(tile, desc);
    price.node().GetOrAdd<Group>().catchesTouches = false;
    return price;
}

kit::StyledButton& GemPrice(Node& tile, const kit::Where& place = {}) {
    return Price(tile, {.name = "Price", .place = place, .tone = kit::Tone::Gem, .sprite = kit::GemSprite()});
}

Node& VideoPrice(Node& tile) {
    return Price(tile, {.name = "Video", .key = "StoreFree", .tone = kit::Tone::Video, .icon = "video"}).node();
}

Text& Name(Node& tile) {
    return kit::Caption(tile,
                        {.name = "Name", .place = Place::BottomBand(120, 40, 16), .size = 30, .color = kit::White});
}

Node& BoughtCover(Node& tile) {
    Node& cover = tile.AddChild("Bought", Place::Fill(3));
    cover.Add<Shape>(ShapeStyle{.fill = kit::ScrimColor, .radius = kit::PanelRadius - 3});
    kit::GradeMark(cover, kit::Mark::Excellent, Place::Centre(0, -50, 120, 120));
    // Over the price, which no longer applies, and clear of the goods' name.
    kit::Tag(cover,
             {.name = "BoughtTag", .place = Place::BottomBand(22, 88, 26), .key = "StoreBought", .color = kit::Aqua});
    cover.SetActive(false);
    kit::Enter(cover, kit::Entrance::Fade);
    return cover;
}

/// What a tile shows above its words, laid out in the tile's top `Size.y - words` points. A tile laid out taller, as a
/// shelf that takes the room of a tall phone lays it out, draws it in the middle of the room above the words and a
/// little larger: larger still, an amount would reach the tile's sides.
Node& Goods(Node& tile, float words) {
    constexpr float LargestGoods = 1.12f;
    Node& room = tile.AddChild("GoodsRoom", Place::Fill(0, 0, 0, words));
    Node& goods = room.AddChild("Goods", Place::Centre(Size.x, Size.y - words));
    room.Add<kit::GrowsIntoRoom>().Hold(goods, {.share = {0, 1}, .largest = LargestGoods});
    return goods;
}

/// The name and the price that stand at a tile's foot.
constexpr float NameAndPrice = 160;

/// The goods of a pack, with its amount and its name, over its price.
InAppConsumableItem& Pack(Node& tile, SpritePtr picture, Color glow) {
    constexpr float PriceBand = 110;
    auto& pack = tile.Add<InAppConsumableItem>();
    kit::Tappable(tile, Bind(pack, &InAppConsumableItem::onClicButton));
    Node& goods = Goods(tile, PriceBand);
    kit::Glow(goods, {.place = Place::Top(0, 240, 220), .color = glow.WithAlpha(0.5f)});
    kit::Picture(goods, {.name = "CardImage", .place = Place::Top(20, 250, 168), .sprite = std::move(picture)});
    pack.quantity =
        kit::Number(goods, {.name = "Quantity", .place = Place::Top(178, 280, 66), .size = 66, .outlined = true});
    pack.title =
        kit::Caption(goods, {.name = "Name", .place = Place::Top(242, 280, 32), .size = 24, .color = kit::Paper});
    return pack;
}

/// The room of one wide offer, at a phone's width and that height. A wider screen draws it larger as a whole, as it
/// does the shelves of tiles.
Node& Room(Node& parent, const std::string& name, float height) {
    Node& slot = parent.AddChild(name + "Slot", kit::FullWidth(parent, 0));
    Node& room = slot.AddChild(name + "Room", Place::Size(ShelfWidth, height));
    HoldAtShelfWidth(slot, room);
    return room;
}

struct WideParts {
    Node& root;
    Text& title;
    Image& figure;
};

/// The figure's head stands out above the panel. A panel laid out taller draws its figure a little larger, standing at
/// its foot, so that its head stays near the top: larger still, its raised hand would reach over the goods.
WideParts Wide(Node& parent, std::string name, const Fill& fill, const Placement& place) {
    constexpr Vec2 FigureSize{572, 500};
    constexpr float LargestFigure = 1.2f;
    Node& panel = kit::Panel(parent, {.name = std::move(name), .place = place, .fill = fill, .rays = true});
    Image& figure = kit::Picture(
        panel, {.name = "Figure", .place = Place::BottomRight(-20, 3, FigureSize.x, FigureSize.y).Pivot(0.7f, 0)});
    panel.Add<kit::GrowsIntoRoom>().Hold(figure.node(),
                                         {.share = {0, FigureSize.y / WideHeight}, .largest = LargestFigure});
    Text& title = kit::Title(
        panel, {.name = "Name", .place = Place::TopLeft(34, 24, 540, 80), .size = 66, .align = TextAlign::Left});
    kit::Enter(panel);
    return {panel, title, figure};
}

Node& GoodsRow(Node& panel) {
    return kit::Row(
        panel, {.name = "Goods", .place = Place::TopLeft(36, 118, 480, 140), .spacing = 14, .along = Justify::Start});
}

Placement WidePrice() {
    return Place::BottomLeft(36, 22, 290, 100);
}

Text& WideCountdown(Node& panel) {
    return kit::Label(panel, {.name = "Countdown",
                              .place = Place::BottomLeft(346, 22, 440, 44),
                              .size = 28,
                              .align = TextAlign::Left,
                              .outlined = true});
}

Text& WideOldPrice(Node& panel) {
    return OldPrice(panel, Place::BottomLeft(346, 68, 110, 50), 48);
}

Text& WideSeal(Node& panel) {
    return DiscountSeal(panel, Place::BottomRight(-14, -26, 164, 164));
}

/// Spans the list at a phone's size, laid out wider. A grid's cells take up to `widerCells` of their width more
/// before its gaps take the rest.
void HoldSpanning(Node& slot, Node& part, float widerCells) {
    // It grows about its top, which stays at the slot's.
    part.SetPlacement(Place::Top(0, ShelfWidth, part.Size().y).Pivot(0.5f, 1));
    slot.Add<kit::GrowsIntoRoom>().Hold(part, {.largest = LargestGrowth,
                                               .roomFollowsHeight = true,
                                               .noRoomWhileHidden = true,
                                               .spansRoom = true,
                                               .widerCells = widerCells});
}

} // namespace

void HoldAtShelfWidth(Node& slot, Node& part) {
    HoldSpanning(slot, part, 0);
}

void HoldShelfOfTiles(Node& slot, Node& tiles) {
    HoldSpanning(slot, tiles, WiderTiles);
}

void HoldLoneShelf(Node& slot, Node& tiles) {
    constexpr float Width = LoneShelfColumns * Size.x + (LoneShelfColumns - 1) * Spacing.x;
    /// Taller, a tile reads as a panel round a few goods rather than as a pack.
    constexpr float TallestGrowth = 0.45f * Size.y;
    tiles.SetPlacement(Place::Top(0, Width, tiles.Size().y).Pivot(0.5f, 1));
    // As large as a phone draws it: a tablet is no taller, and its last row would pass under the navigation.
    slot.Add<kit::GrowsIntoRoom>().Hold(
        tiles, {.largest = ShelfWidth / Width, .roomFollowsHeight = true, .noRoomWhileHidden = true});
    auto& lone = tiles.Add<LoneShelf>();
    lone.list = slot.GetInParents<ScrollView>();
    lone.height = Size.y;
    lone.tallest = TallestGrowth;
}

int RowsOf(const Node& tiles) {
    const GridLayout* const grid = tiles.Get<GridLayout>();
    const auto shown = std::count_if(tiles.Children().begin(), tiles.Children().end(),
                                     [](const Node* tile) { return tile->IsActive() && !tile->IsDoomed(); });
    const int columns = grid ? std::max(grid->Columns(), 1) : 1;
    return static_cast<int>((shown + columns - 1) / columns);
}

std::vector<Node*> WideRooms(const Node& column) {
    std::vector<Node*> rooms;
    for (const Node* slot : column.Children()) {
        if (!slot->IsActive() || slot->IsDoomed()) continue;
        for (Node* room : slot->Children()) {
            const std::vector<Node*>& offers = room->Children();
            const bool shown = std::any_of(offers.begin(), offers.end(),
                                           [](const Node* offer) { return offer->IsActive() && !offer->IsDoomed(); });
            if (room->IsActive() && shown) rooms.push_back(room);
        }
    }
    return rooms;
}

DailyDealStore& Deal(Node& parent, int index, FlashDealType kind) {
    Node& tile = Tile(parent, Format("DealTile{0}", index));
    tile.SetActive(false);
    auto& deal = tile.Add<DailyDealStore>();
    kit::Tappable(tile, Bind(deal, &DailyDealStore::OnClick));
    deal.m_flashDealType = kind;

    // The name is written under the card, so the card has no nameplate of its own and ends above the name.
    Node& goods = Goods(tile, NameAndPrice);
    deal.m_card = kit::Card(goods, {.place = Place::Top(14, 160, 208), .nameplate = false});
    deal.m_offerImage = kit::Picture(goods, {.name = "Offer", .place = Place::Top(14, 240, 210)});
    deal.m_gemImage =
        kit::Picture(goods, {.name = "Gems", .place = Place::Top(40, 250, 180), .sprite = StoreArt::Gems(1)}).node();
    deal.m_displayText = Name(tile);
    deal.m_quantityText =
        kit::Tag(tile, {.name = "Quantity", .place = Place::TopRight(22, 18, 90, 50), .color = kit::White});
    deal.m_quantityText->node().SetActive(false);
    deal.m_fullPriceText = OldPrice(tile, Place::TopLeft(14, 20, 84, 40), 36);
    deal.m_discountText = DiscountSeal(tile, Place::TopRight(-12, -14, 112, 112));

    kit::StyledButton& price = Price(tile, {.name = "Price", .sprite = kit::CoinSprite()});
    deal.m_priceIconPanel = price.node();
    deal.m_priceText = price.label;
    deal.m_freePanel = Price(tile, {.name = "Free", .key = "StoreFree"}).node();
    deal.m_adsPanel = VideoPrice(tile);
    deal.boughtWarning = BoughtCover(tile);
    return deal;
}

IntenseTrainingConsumableItem& Training(Node& parent, int index, const std::string& bagId) {
    Node& tile = Tile(parent, Format("TrainingTile{0}", index));
    auto& training = tile.Add<IntenseTrainingConsumableItem>();
    kit::Tappable(tile, Bind(training, &IntenseTrainingConsumableItem::onClicButton));
    Node& goods = Goods(tile, NameAndPrice);
    kit::Glow(goods, {.place = Place::Top(0, 280, 250), .color = kit::Violet});
    kit::Picture(goods,
                 {.name = "CardImage", .place = Place::Top(14, 256, 220), .sprite = Sprites::Load("Bags/" + bagId)});
    training.title = Name(tile);
    kit::StyledButton& price = GemPrice(tile);
    training.gemImage = price.node();
    training.cost = price.label;
    training.adsImage = VideoPrice(tile);
    return training;
}

InAppConsumableItem& CoinPack(Node& parent, int index) {
    Node& tile = Tile(parent, Format("CoinTile{0}", index), CoinFill);
    InAppConsumableItem& pack = Pack(tile, StoreArt::Coins(index), kit::Sun);
    pack.cost = GemPrice(tile).label;
    return pack;
}

InAppConsumableItem& GemPack(Node& parent, int index, bool bestValue) {
    Node& tile = Tile(parent, Format("GemTile{0}", index), GemFill);
    InAppConsumableItem& pack = Pack(tile, StoreArt::Gems(index), kit::Aqua);
    pack.cost = Price(tile, {.name = "Price"}).label;
    if (bestValue) kit::Tag(tile, {.place = Place::Top(-26, 0, 50), .key = "StoreBestValue"});
    return pack;
}

DailyDealStore& FeaturedBundle(Node& parent, const CatalogItem& bundle) {
    const auto [tile, title, figure] =
        Wide(Room(parent, "FeaturedTile", WideHeight), "FeaturedTile", FeaturedFill, Place::Fill());
    auto& deal = tile.Add<DailyDealStore>();
    kit::Tappable(tile, Bind(deal, &DailyDealStore::OnClick));
    deal.m_displayText = title;
    deal.m_offerImage = figure;

    Node& goods = GoodsRow(tile);
    const protocol::CatalogBundle contents = bundle.Bundle.value_or(protocol::CatalogBundle{});
    for (const std::string& itemId : contents.BundledItems)
        Goods(goods, ItemPicture(itemId, Bundles::SkinOf(bundle, itemId)), "×1");
    for (const auto& [currency, amount] : contents.BundledVirtualCurrencies) {
        Goods(goods, currency == protocol::Currency::Gems ? kit::GemSprite() : kit::CoinSprite(),
              LocalizedDigits(amount));
    }
    deal.m_priceText = GemPrice(tile, WidePrice()).label;
    deal.m_fullPriceText = WideOldPrice(tile);
    deal.countDownText = WideCountdown(tile);
    deal.m_discountText = WideSeal(tile);
    return deal;
}

FeaturedPackStore& FeaturedPack(Node& parent) {
    const WakeBarrier barrier;
    const auto [tile, title, figure] =
        Wide(Room(parent, "FeaturedPackTile", WideHeight), "FeaturedPackTile", FeaturedFill, Place::Fill());
    auto& pack = tile.Add<FeaturedPackStore>();
    kit::Tappable(tile, Bind(pack, &FeaturedPackStore::PurchaseItem));
    kit::SetKey(title, "FEATURED PACK");
    figure.sprite = StoreArt::Supporter();

    Node& goods = GoodsRow(tile);
    Goods(goods, ItemPicture(FeaturedPackStore::Shirt.itemId, FeaturedPackStore::Shirt.skin), "×1");
    Goods(goods, kit::GemSprite(), LocalizedDigits(FeaturedPackStore::Gems()));
    pack.priceTXT = Price(tile, {.name = "Price", .place = WidePrice()}).label;
    pack.totalPriceTXT = WideOldPrice(tile);
    pack.timeLeftTXT = WideCountdown(tile);
    pack.discountTXT = WideSeal(tile);
    return pack;
}

Node& Supporter(Node& parent, IAPController& iap) {
    constexpr float Headroom = 76;
    Node& container = Room(parent, "Supporter", WideHeight + Headroom);
    const auto [tile, title, figure] =
        Wide(container, "SupporterTile", SupporterFill, Place::BottomBand(0, WideHeight));
    auto& pack = tile.Add<StoreLegendaryPackage>();
    kit::Tappable(tile, Bind(pack, &StoreLegendaryPackage::Purchase));
    kit::SetKey(title, "StoreSupporterPack");
    figure.sprite = StoreArt::Supporter();

    pack.iapController = iap;
    pack.container = container;
    pack.title = kit::Label(tile, {.name = "Goods",
                                   .place = Place::TopLeft(40, 108, 400, 156),
                                   .size = 34,
                                   .color = kit::Paper,
                                   .align = TextAlign::Left});
    kit::Picture(tile, {.name = "NoAds", .place = Place::BottomLeft(350, 24, 96, 96), .sprite = StoreArt::NoAds()});
    pack.txtPrice = Price(tile, {.name = "Price", .place = WidePrice()}).label;
    return container;
}

Node& RemoveAds(Node& parent, IAPController& iap) {
    Node& tile = kit::Panel(Room(parent, "RemoveAdsTile", 210), {.name = "RemoveAdsTile", .place = Place::Fill()});
    auto& offer = tile.Add<StoreRemoveAds>();
    kit::Tappable(tile, Bind(offer, &StoreRemoveAds::Purchase));
    offer.iapController = iap;
    offer.container = tile;
    kit::Picture(tile, {.place = Place::Left(30, 156, 156), .sprite = StoreArt::NoAds()});
    offer.title = kit::Title(
        tile, {.name = "Name", .place = Place::TopLeft(210, 32, 470, 70), .size = 60, .align = TextAlign::Left});
    kit::Body(tile, {.place = Place::TopLeft(212, 104, 470, 76),
                     .key = "StoreNoAdsText",
                     .size = 32,
                     .color = kit::Mute,
                     .align = TextAlign::Left});
    offer.txtPrice = Price(tile, {.name = "Price", .place = Place::Right(30, 262, 100)}).label;
    return tile;
}

void Goods(Node& row, SpritePtr picture, std::string amount) {
    Node& well = row.AddChild("Well", Place::Size(144, 140));
    well.Add<Shape>(ShapeStyle{.fill = kit::Ink.WithAlpha(0.42f), .radius = kit::RowRadius});
    kit::Picture(well, {.place = Place::Top(4, 124, 100), .sprite = std::move(picture)});
    kit::Number(well, {.place = Place::BottomBand(2, 42, 8), .text = std::move(amount), .size = 38});
}

Text& DiscountSeal(Node& parent, const Placement& place) {
    Node& seal = kit::Picture(parent, {.name = "Discount", .place = place, .sprite = kit::BurstSprite()}).node();
    seal.SetActive(false);
    return kit::Number(seal, {.size = place.size.x * 0.33f, .color = kit::Ink});
}

void ShowSeal(Text& seal, float rate) {
    seal.SetText(Format("-{0}%", rate));
    seal.node().Parent()->SetActive(rate > 0);
}

Text& OldPrice(Node& parent, const Placement& place, float size) {
    Text& price = kit::Number(parent, {.name = "OldPrice", .place = place, .size = size, .outlined = true});
    kit::Sketch(price.node(), "Strike", Place::Fill(), [](Painter& painter, Vec2 room) {
        const Area area = Area::Of(room);
        painter.Line(area.At(0.1f, 0.68f), area.At(0.9f, 0.32f), 4, kit::Volt);
    });
    price.node().SetActive(false);
    return price;
}

void ShowCard(kit::CardView& view, const CardModel& card) {
    view.rarity = static_cast<kit::Rarity>(std::min(card.trick->rarity, RarityType::Legendary));
    view.art->sprite = Sprites::Load("TrickCards/Illustrations/" + card.trick->spriteFilename);
    view.title->SetText(LocalizationManager::GetValue(card.Description).value_or(card.trick->name));
}

} // namespace StoreTiles

} // namespace QovGameLogic
