/*
 * Keeps one set of store deals for a player and day in the player's private data. TodaysDeals
 * compares the stored day number with today's, and draws and saves a new set when they differ.
 * TryTakeFreeDeal reads the same record without drawing, so it acts on the set that was last
 * saved. OwnsBundle keeps bundles that the player already has out of the draw.
 */
#include "service/rules/daily_deals.h"

#include "service/frame/calendar.h"
#include "service/rules/bag_rolls.h"
#include "service/rules/grants.h"

#include <algorithm>
#include <utility>

namespace nd::service {
namespace {

using protocol::RotateBanner;

constexpr const char* DealsKey = "dailyDeals";
constexpr const char* FreeStore = "deal_free";
constexpr const char* BundleStore = "deal_bundles";

struct DayOfDeals {
    std::int64_t day = -1;
    std::vector<RotateBanner> deals;
    bool freeCardTaken = false;
    ND_FIELDS(day, deals, freeCardTaken)
};

RotateBanner Deal(int type, std::string item, std::string store) {
    return {
        .Type = type, .Catalog = protocol::CatalogName, .BundleName = std::move(item), .StoreName = std::move(store)};
}

/// A low level leaves few cards in a table. When it has none that is not on offer already, the spare table steps in.
std::string DrawCard(const Player& player, const Json& dropTable, const std::vector<RotateBanner>& others) {
    // Attempts 0 to 7 draw from the given table and 8 to 15 from the spare one. The limit ends the
    // search, so after 16 repeats the last card is returned although it is already on offer.
    constexpr int Tries = 8;
    const Json& spare = player.Surroundings().data.Table("store")["deals"]["spareCard"];
    std::string card;
    for (int attempt = 0; attempt < 2 * Tries; ++attempt) {
        card = DrawDrop(player, (attempt < Tries ? dropTable : spare).Text()).value().id;
        if (std::ranges::count(others, card, &RotateBanner::BundleName) == 0) break;
    }
    return card;
}

std::vector<RotateBanner> DrawDeals(const Player& player) {
    const Context& context = player.Surroundings();
    const Json& rules = context.data.Table("store")["deals"];

    std::vector<RotateBanner> deals;
    // The list is captured by reference, so a draw is checked against the deals added before it.
    const auto addCard = [&](const Json& dropTable, const char* store) {
        deals.push_back(Deal(RotateBanner::CardDeal, DrawCard(player, dropTable, deals), store));
    };
    addCard(rules["freeCard"], FreeStore);
    deals.push_back(Deal(RotateBanner::CardDeal, "gem", FreeStore));

    // This is a copy, so erasing owned bundles leaves the shared game data as it was.
    std::vector<protocol::StoreItem> bundles = *context.data.FindStore(BundleStore);
    std::erase_if(bundles, [&](const auto& bundle) { return OwnsBundle(player, bundle.ItemId); });
    if (bundles.empty()) {
        addCard(rules["spareCard"], protocol::DealCardsStore);
    } else {
        deals.push_back(Deal(RotateBanner::BundleDeal, context.random.Pick(bundles).ItemId, BundleStore));
    }
    for (const Json& dropTable : rules["cards"].Items()) addCard(dropTable, protocol::DealCardsStore);
    return deals;
}

} // namespace

std::vector<RotateBanner> TodaysDeals(Player& player) {
    auto stored = player.Private<DayOfDeals>(DealsKey);
    if (const std::int64_t today = DayNumber(player.Surroundings().now); stored.day != today) {
        // The new record leaves out freeCardTaken, which falls back to false and opens the new
        // day's free card.
        stored = {today, DrawDeals(player)};
        player.SetPrivate(DealsKey, stored);
    }
    return stored.deals;
}

bool TryTakeFreeDeal(Player& player) {
    auto stored = player.Private<DayOfDeals>(DealsKey);
    // The exchange marks the card as taken and returns the old mark, so a second call stops here.
    // An empty list means that nothing has been drawn yet.
    if (stored.deals.empty() || std::exchange(stored.freeCardTaken, true)) return false;
    player.SetPrivate(DealsKey, stored);
    GrantItem(player, stored.deals.front().BundleName);
    return true;
}

bool OwnsBundle(const Player& player, const std::string& bundleId) {
    const protocol::CatalogItem& bundle = *player.Surroundings().data.FindItem(bundleId);
    // all_of is true for an empty list, so without this check a bundle of no items would count as
    // owned.
    if (!bundle.Bundle || bundle.Bundle->BundledItems.empty()) return false;
    const Json skins = Json::TryParse(bundle.CustomData).value_or(Json());
    return std::ranges::all_of(bundle.Bundle->BundledItems,
                               [&](const std::string& item) { return OwnsSkin(player, item, skins[item].AsString()); });
}

} // namespace nd::service
