#pragma once

#include <map>

#include "base/record.h"

namespace nd::protocol {

namespace Currency {
constexpr const char* Coins = "SC";
constexpr const char* Gems = "HC";
constexpr const char* Energy = "ED";
} // namespace Currency

/// By currency code.
using Amounts = std::map<std::string, int>;

/// A currency that is not listed reads as 0.
[[nodiscard]] int AmountOf(const Amounts& amounts, const std::string& currency);

/// The name of the one catalog. The game splits it by these tags, and sees no item that has none of them.
constexpr const char* CatalogName = "Itens";
namespace ItemTag {
constexpr const char* Pack = "coin";
constexpr const char* Location = "scene";
constexpr const char* Cosmetic = "customization";
constexpr const char* Trick = "trick";
} // namespace ItemTag

struct SubCatalog {
    const char* key;
    const char* tag;
};
constexpr SubCatalog SubCatalogs[] = {{"InAppPacks", ItemTag::Pack},
                                      {"Scenes", ItemTag::Location},
                                      {"Customization", ItemTag::Cosmetic},
                                      {"Tricks", ItemTag::Trick}};

/// The ItemClass of a star's card.
constexpr const char* StarItemClass = "legendary";

/// One store for each kind of cosmetic, in the order in which the game loads them.
constexpr const char* CosmeticStores[] = {
    "None",    "Gender",       "Hair",         "Eye",         "Head",      "Body",      "Ball",
    "Shirt",   "Pants",        "Socks",        "Shoes",       "Tattoo",    "Bracelet",  "Hats",
    "Glasses", "HeadCosmetic", "BodyCosmetic", "Celebration", "OpenSlot1", "OpenSlot2", "OpenSlot3"};
constexpr const char* StarsStore = "Stars";
constexpr const char* LocationsStore = "ScenesStore";
/// Sells, for nothing, the cosmetics that a watched video pays for.
constexpr const char* VideoCosmeticsStore = "cosmetic_ads_free";
/// Sells single copies of ordinary trick cards.
constexpr const char* DealCardsStore = "deal_cards";

struct CatalogBundle {
    std::vector<std::string> BundledItems;
    Amounts BundledVirtualCurrencies;
    ND_FIELDS(BundledItems, BundledVirtualCurrencies)
};

struct CatalogItem {
    std::string ItemId;
    std::string DisplayName;
    std::string Description;
    std::string ItemClass;
    std::vector<std::string> Tags;
    /// JSON text, or empty.
    std::string CustomData;
    Amounts VirtualCurrencyPrices;
    std::string ItemImageUrl;
    std::optional<CatalogBundle> Bundle;
    ND_FIELDS(ItemId, DisplayName, Description, ItemClass, Tags, CustomData, VirtualCurrencyPrices, ItemImageUrl,
              Bundle)

    [[nodiscard]] bool HasTag(std::string_view tag) const;
};

struct StoreItem {
    std::string ItemId;
    Amounts VirtualCurrencyPrices;
    ND_FIELDS(ItemId, VirtualCurrencyPrices)
    bool operator==(const StoreItem&) const = default;
};

struct CatalogRequest {
    std::string catalog = CatalogName;
    ND_FIELDS(catalog)
};

struct CatalogResult {
    std::vector<CatalogItem> Catalog;
    ND_FIELDS(Catalog)
};

struct StoreRequest {
    std::string storeId;
    std::string catalog = CatalogName;
    ND_FIELDS(storeId, catalog)
};

struct StoreResult {
    std::vector<StoreItem> Store;
    ND_FIELDS(Store)
};

struct PurchaseRequest {
    std::string itemId;
    std::string catalog = CatalogName;
    std::string storeId;
    std::string currency;
    /// What the player was shown. The purchase is refused unless the store asks exactly this.
    int price = 0;
    /// Made by the game for this purchase, which a retry of it then does not pay for again.
    std::string chargeKey;
    ND_FIELDS(itemId, catalog, storeId, currency, price, chargeKey)
};

/// The coins and gems that the service holds after a purchase or a grant: what the player is shown from then on.
struct Balances {
    Amounts VirtualCurrency;
    ND_FIELDS(VirtualCurrency)
    bool operator==(const Balances&) const = default;
};

struct OrderRequest {
    std::string itemId;
    int quantity = 1;
    ND_FIELDS(itemId, quantity)
};

struct OrderResult {
    std::string orderId;
    ND_FIELDS(orderId)
};

} // namespace nd::protocol
