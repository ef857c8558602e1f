#include "game/app/edition/app_events_controller.h"
#include "game/economy/deals/daily_deal_store.h"
#include "game/economy/purchases/iap_controller.h"
#include "game/economy/store/app_store_menu.h"
#include "game/economy/store/store_tiles.h"
#include "game/kit/kit.h"
#include "game/kit/views/ends_on_whole_rows.h"
#include "game/ui/menu/menu_navigation.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

/// Below the status bar.
constexpr float ListTop = 164;
/// The free card, the video's gems, and those for coins.
constexpr int DealTiles = 6;
/// The most that the list's gaps widen by where its whole shelves would leave a band above the menu's bar.
constexpr float WidestGap = 6 * kit::Gap;
/// The most that a featured offer under the title is laid out taller by, as a tall phone opens the store with room
/// that the next shelf cannot fill: more, and its few goods and its figure stand over a panel of nothing.
constexpr float TallestGrowth = 240;
/// The most that each row of a shelf's tiles is laid out taller by, as the list takes the room that its whole shelves
/// leave: more, and a tile reads as a panel round a few goods rather than as a pack; the gaps take the rest.
constexpr float TallestShelfRow = 0.25f * StoreTiles::Size.y;
/// The furthest that the list slides to show its shelves whole at its top as well as at its foot: about half a shelf,
/// a heading over a row of tiles.
constexpr float ShelfReach = 240;

struct Shelf {
    Node& tiles;
    Text& note;
};

/// Hidden until the store has filled it. A shelf that stands alone in the store is drawn larger.
Shelf AddShelf(Node& list, kit::ListRows& rows, const std::string& name, std::string key, bool alone = false) {
    Node& section =
        kit::Column(list, {.name = name + "Section", .spacing = 0, .across = Justify::Stretch, .fitsContent = true});
    section.SetActive(false);
    const kit::SectionParts heading = kit::Section(section, {.key = std::move(key)});
    rows.headings.push_back(heading.root);
    Node& slot = section.AddChild(name + "Slot", kit::FullWidth(section, 0));
    Node& tiles = kit::Grid(slot, {.name = name,
                                   .cell = StoreTiles::Size,
                                   .spacing = StoreTiles::Spacing,
                                   .columns = alone ? StoreTiles::LoneShelfColumns : StoreTiles::ShelfColumns,
                                   .padding = {0, 16, 0, 0},
                                   .centresShortRow = true});
    alone ? StoreTiles::HoldLoneShelf(slot, tiles) : StoreTiles::HoldShelfOfTiles(slot, tiles);
    rows.grids.push_back(tiles);
    return {tiles, heading.note};
}

void BuildDeals(Node& list, kit::ListRows& rows, AppStoreMenu& store) {
    const Shelf deals = AddShelf(list, rows, "Deals", "StoreDeals");
    store.dealsListContent = deals.tiles;
    store.dailyDealCountdownText = deals.note;
    for (int index = 0; index < DealTiles; ++index) {
        using enum FlashDealType;
        store.dealTiles.push_back(StoreTiles::Deal(deals.tiles, index, index == 0 ? Free : index == 1 ? Ads : Default));
    }
}

Node& BuildResultsBlocker(Node& screen) {
    Node& blocker = kit::Blocker(screen, "ResultsBlocker");
    kit::Scenery(blocker, kit::Backdrop::Scrim);
    // On a panel of its own, so that the note does not read as one with the tiles' words that show through the scrim.
    Node& note = kit::Panel(blocker, {.name = "LockedNote", .place = Place::Centre(0, -40, 840, 420)});
    kit::Icon(note, {.place = Place::Top(56, 140, 140), .icon = "lock"});
    kit::Body(note, {.place = Place::Fill(kit::Margin, 210, kit::Margin, 40), .key = "StoreLocked", .size = 44});
    return blocker;
}

void BuildStore(Scene& scene) {
    Node& screen = kit::Screen(scene);
    auto& store = screen.Add<AppStoreMenu>();
    store.iap = screen.Add<IAPController>();

    // The list keeps the look's margin above the menu's bar, which the bar's raised tab stands in, and rests on whole
    // shelves there, with a bar at its edge while more lies below.
    Node& room = screen.AddChild("ListRoom", Place::Fill(0, ListTop, 0, kit::NavigationHeight + kit::Margin));
    const kit::ScrollParts scroll = kit::ScrollList(room, {.place = Place::Fill(),
                                                           .spacing = kit::Gap,
                                                           .padding = {kit::Margin, 20, kit::Margin, 60},
                                                           .showsMoreBelow = true});
    Node& list = scroll.content;
    store.list = scroll.view;
    kit::ListRows rows;
    rows.rows.push_back(
        kit::Title(list, {.place = kit::FullWidth(list, 96), .key = "StoreTitle", .align = TextAlign::Left}).node());
    store.featuredListContent =
        kit::Column(list, {.name = "Featured", .spacing = 110, .across = Justify::Stretch, .fitsContent = true});
    rows.grids.push_back(store.featuredListContent);
    BuildDeals(list, rows, store);
    store.gemsListContent = AddShelf(list, rows, "Gems", "Gems").tiles;
    store.supporterTile = StoreTiles::Supporter(list, *store.iap);
    rows.rows.push_back(store.supporterTile);
    store.trainingListContent = AddShelf(list, rows, "Training", "StoreBags").tiles;
    // The offline edition sells no gems, bags or deals: its coins are all that the store holds.
    const bool coinsAlone = AppEventsController::OfflineMode() && AppEventsController::DisableMonetization();
    store.coinsListContent = AddShelf(list, rows, "Coins", "Coins", coinsAlone).tiles;
    rows.rows.push_back(StoreTiles::RemoveAds(list, *store.iap));
    // The room that the whole shelves leave goes to the featured offers and the shelves' tiles before it widens the
    // gaps. The offline edition's lone shelf takes its page by itself.
    kit::EndsOnWholeRows& ends = kit::RestOnWholeRows(room, scroll, rows, WidestGap, ShelfReach);
    std::vector<Ref<Node>> shelves{store.dealsListContent, store.gemsListContent, store.trainingListContent};
    if (!coinsAlone) shelves.push_back(store.coinsListContent);
    ends.growing = [featured = store.featuredListContent, shelves] {
        std::vector<kit::EndsOnWholeRows::Growing> growing;
        if (featured) {
            for (Node* offer : StoreTiles::WideRooms(*featured)) growing.push_back({offer, TallestGrowth});
        }
        for (const Ref<Node>& shelf : shelves) {
            if (shelf && shelf->IsActiveInHierarchy())
                growing.push_back({shelf.Get(), TallestShelfRow * static_cast<float>(StoreTiles::RowsOf(*shelf))});
        }
        return growing;
    };

    store.resultsBlocker = BuildResultsBlocker(screen);
    BuildMenuNavigation(screen, MenuTab::Store, Bind(store, &AppStoreMenu::CloseStore));
    AddBackKey(*screen.FindDescendant("PlayTab")->Get<Button>());
}

const SceneRegistration registration{AppStoreMenu::SceneName, BuildStore};

} // namespace

} // namespace QovGameLogic
