/*
 * Goes through the wardrobe kind by kind and puts its items into stores, catalog and drop tables.
 * The facts of each item that is not exclusive are also kept for later stages, which dress the
 * bots from them. Prices steer the rest: they are charged in the store and decide how rare an item
 * is in bags.
 */
#include "derivation.h"

namespace nd::content {

namespace {

using protocol::Amounts;
using service::CosmeticFacts;

/// Their colours are free, and the game lists them by itself.
bool IsBodyColour(std::string_view kind) {
    return kind == "Eye" || kind == "Head" || kind == "Body";
}

/// The dearer an item, the rarer it is in bags.
std::string DropTableFor(const Json& prices, int coins) {
    // Tested from the dearest down. If the limits were 500 and 2000 coins, an item for 2000 would
    // be epic, one for 1999 rare and one for 499 common.
    if (coins >= prices["epicCosmeticCoins"].AsInt()) return "epicCosmetics";
    return coins >= prices["rareCosmeticCoins"].AsInt() ? "rareCosmetics" : "commonCosmetics";
}

CosmeticFacts ReadFacts(const Json& item, const std::string& kind) {
    CosmeticFacts facts{item["id"].AsString(), kind, item["gender"].AsString("both")};
    for (const Json& skin : item["skins"].Items()) facts.skins.push_back(skin["code"].AsString());
    return facts;
}

void PutOnSale(Workshop& workshop, const Json& item, const CosmeticFacts& facts) {
    const auto price = FromJson<Amounts>(item["price"]);
    const bool forVideo = item["ads"].AsBool();
    // Selling comes before the check for the blank item, so "N" is on sale in the store of each
    // kind that lists it but enters the catalog once.
    workshop.Sell(facts.kind, facts.id, price);
    if (forVideo) workshop.Sell(protocol::VideoCosmeticsStore, facts.id, {{protocol::Currency::Coins, 0}});

    // Several kinds share the blank item.
    if (std::ranges::count(workshop.data.catalog, facts.id, &protocol::CatalogItem::ItemId) != 0 && facts.id == "N")
        return;
    workshop.AddItem({.ItemId = facts.id,
                      .DisplayName = item["name"]["en"].AsString(),
                      .Description = workshop.DescribeInEveryLanguage(item["name"], "The item " + facts.id),
                      .ItemClass = facts.gender,
                      .Tags = {protocol::ItemTag::Cosmetic},
                      .CustomData = Json::Object({{"skins", ToJson(facts.skins)}, {"Ads", forVideo}}).Dump(),
                      .VirtualCurrencyPrices = price});
}

void AddToDropTable(Workshop& workshop, const Json& item, const CosmeticFacts& facts) {
    // An item without a price in coins, such as one sold for gems alone, counts as 0 and stays out
    // of the bags.
    const int coins = item["price"][protocol::Currency::Coins].AsInt();
    // A celebration has no picture to reveal.
    if (coins == 0 || item["gift"].AsBool() || facts.kind == "Celebration") return;
    auto& table = workshop.data.dropTables[DropTableFor(workshop.data.tables["prices"], coins)];
    // Each skin is an entry of its own, so an item with three skins is in the table three times.
    for (const std::string& skin : facts.skins) table.push_back({facts.id, skin});
}

void AddCosmetics(Workshop& workshop) {
    const Json wardrobe = workshop.ReadFolder("cosmetics");
    for (const std::string kind : protocol::CosmeticStores) {
        // Creates the store even if nothing will be sold in it, as with a body colour.
        workshop.data.stores[kind];
        for (const Json& item : wardrobe[kind].Items()) {
            if (item["exclusive"].AsBool()) continue;
            const CosmeticFacts facts = ReadFacts(item, kind);
            // Recorded before the body colours are skipped, so that their facts are kept too.
            workshop.data.cosmetics.push_back(facts);
            if (IsBodyColour(kind)) continue;
            PutOnSale(workshop, item, facts);
            AddToDropTable(workshop, item, facts);
        }
    }
}

const Derivation cosmetics{"cosmetics", Stage::Items, AddCosmetics};

} // namespace
} // namespace nd::content
