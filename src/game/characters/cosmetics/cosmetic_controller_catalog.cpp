/*
 * Joins each store entry to its packaged wardrobe item, its catalog record and the player's
 * inventory, so that shop code gets items with a price, a name and an owned flag. The stores sit
 * in cosmeticStoreItemList under the name of the cosmetic kind, and a kind without a store is
 * skipped or gives an empty result. The catalog decides names and gender fit, and Wardrobe
 * supplies the items themselves. GetItemCount and GetItemSequentialIndex both go through
 * GetGenderItemList, so count and index speak of the same filtered list. AddFreeColourItems only
 * extends stores that exist, so the stores must be filled before it runs.
 */
#include "game/app/edition/app_events_controller.h"
#include "game/backend/network_manager.h"
#include "game/characters/cosmetics/cosmetic_character_settings.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/characters/cosmetics/wardrobe.h"
#include "game/data/game_settings.h"

// The part of CosmeticController that joins the packaged items to the stores, the catalog and the inventory.
namespace QovGameLogic {
namespace {

using protocol::StoreItem;
namespace Currency = protocol::Currency;

// LoadCosmeticItem returns these kinds without filling in price, name or ownership, and
// AddFreeColourItems gives their stores a zero-price entry.
constexpr CosmeticType ColourKinds[]{CosmeticType::Head, CosmeticType::Body, CosmeticType::Eye};

// Both prices must be set before this call, because an item that costs 0 coins and 0 gems counts
// as bought with no inventory entry. At 0 coins and 5 gems, ownership decides.
void FillOwnership(CosmeticItemSO& item) {
    const auto instance = std::ranges::find(GameSettings::inventory, item.itemId, &protocol::ItemInstance::ItemId);
    const bool isInInventory = instance != GameSettings::inventory.end();
    // Offline the inventory holds the starting kit, and what was bought is kept apart.
    const bool isOwned = isInInventory || (AppEventsController::OfflineMode() &&
                                           std::ranges::count(GameSettings::OfflineInventory(), item.itemId) > 0);
    item.isBought = isOwned || (item.softPrice == 0 && item.hardPrice == 0);
    // Only an inventory entry carries an instance id, so an item owned through the offline list
    // alone gets an empty one.
    item.itemInstaceID = isInInventory ? instance->ItemInstanceId : std::string{};
}

} // namespace

// The "N" entry gets a fresh blank item and needs no package. The result is null when the wardrobe
// has no such item, so callers must check it.
CosmeticItemPtr CosmeticController::LoadCosmeticItem(const StoreItem& item, CosmeticType cosmeticType) {
    const CosmeticItemPtr asset =
        item.ItemId == NoCosmetic ? std::make_shared<CosmeticItemSO>() : Wardrobe::Load(cosmeticType, item.ItemId);
    // The null test has to come before the price lines, which dereference the asset.
    if (!asset || std::ranges::count(ColourKinds, cosmeticType) > 0) {
        Log::Info(Format("There is no CosmeticItem for the {} item on CosmeticType {}.", item.ItemId, cosmeticType));
        return asset;
    }
    asset->softPrice = protocol::AmountOf(item.VirtualCurrencyPrices, Currency::Coins);
    asset->hardPrice = protocol::AmountOf(item.VirtualCurrencyPrices, Currency::Gems);
    FillOwnership(*asset);
    const std::optional<protocol::CatalogItem> entry = GetCatalogItem(item);
    asset->itemName = entry ? entry->DisplayName : item.ItemId;
    return asset;
}

// Gives a copy of the first entry with the same id. A missing catalog and a missing entry both
// give nullopt, so callers can't tell them apart.
std::optional<protocol::CatalogItem> CosmeticController::GetCatalogItem(const StoreItem& item) {
    const auto* catalog = NetworkManager::instance()->GetCatalog("Customization");
    if (!catalog) return std::nullopt;
    for (const protocol::CatalogItem& entry : *catalog) {
        if (entry.ItemId == item.ItemId) return entry;
    }
    return std::nullopt;
}

CosmeticController::StoreItems CosmeticController::GetGenderItemList(CosmeticType kind) {
    const auto store = cosmeticStoreItemList.find(EnumName(kind));
    if (store == cosmeticStoreItemList.end()) return {};
    const std::string_view own = Contains(cosmeticProfile.genderCosmeticId, "Female") ? "female" : "male";
    StoreItems wearable;
    for (const StoreItem& item : store->second) {
        const std::optional<protocol::CatalogItem> entry = GetCatalogItem(item);
        // An item without a catalog entry is left out, since its gender class is unknown.
        if (entry && (entry->ItemClass == own || entry->ItemClass == "both")) wearable.push_back(item);
    }
    return wearable;
}

// The count is a snapshot: call this again after the stores or the profile's gender change.
void CosmeticController::GetItemCount() {
    itemCount = static_cast<int>(GetGenderItemList().size());
}

// Counts from 0 within the filtered list, so the third wearable item gives 2. An item of the other
// gender gives -1 even though the store has it.
int CosmeticController::GetItemSequentialIndex(const CosmeticItemSO& item) const {
    const StoreItems items = GetGenderItemList();
    const auto found = std::ranges::find(items, item.itemId, &StoreItem::ItemId);
    return found != items.end() ? static_cast<int>(found - items.begin()) : -1;
}

void CosmeticController::AddFreeColourItems() {
    for (const CosmeticType kind : ColourKinds) {
        const auto store = cosmeticStoreItemList.find(EnumName(kind));
        if (store == cosmeticStoreItemList.end()) continue;
        const std::string itemId = FindFileName(kind, 0);
        // This check makes repeated calls harmless: the free entry is added once.
        if (std::ranges::count(store->second, itemId, &StoreItem::ItemId) > 0) continue;
        store->second.push_back({itemId, {{Currency::Coins, 0}, {Currency::Gems, 0}}});
    }
}

// Kinds are tried in enum order, and an id that is in a store but has no package lets the search
// go on. The fallback is a blank item, never null, which is why LoadVisualCosmetic uses the result
// unchecked.
CosmeticItemPtr CosmeticController::FindCosmeticItemSO(const std::string& itemId) {
    for (const CosmeticType kind : EnumValues<CosmeticType>()) {
        const auto store = cosmeticStoreItemList.find(EnumName(kind));
        if (store == cosmeticStoreItemList.end() || std::ranges::count(store->second, itemId, &StoreItem::ItemId) == 0)
            continue;
        if (CosmeticItemPtr item = Wardrobe::Load(kind, itemId)) return item;
    }
    return std::make_shared<CosmeticItemSO>();
}

void CosmeticController::LoadVisualCosmetic(const std::string& itemId, const std::optional<std::string>& skinCode,
                                            const VisualCallback& callback) {
    const CosmeticItemPtr item = FindCosmeticItemSO(itemId);
    // An unknown id arrives here as the blank item, which has no skins, so the callback isn't
    // called for it.
    if (item->texturePack.empty()) return;
    const TexturePack& skin =
        skinCode ? item->texturePack[item->SkinIndex(*skinCode)] : Random::Shared().Pick(item->texturePack);
    Node& visual = Node::Create(itemId);
    // Without a mesh set for this look the callback still gets the node, but with no renderer on
    // it.
    if (const CosmeticMeshPtr set = item->MeshSetFor(cosmeticProfile, skin.skinCode)) {
        MeshRenderer& renderer = visual.Add<MeshRenderer>();
        renderer.mesh = set->cosmeticMeshList.front().mesh;
        renderer.material = CosmeticCharacterSettings::NewMaterial(item->type);
        CosmeticCharacterSettings::MaterialSetup(*renderer.material, *item, skin, cosmeticProfile);
    }
    callback(visual, skin.skinCode, skin.skinName, item->type);
}

std::string CosmeticController::CheckItemGender(CosmeticType type) {
    const CosmeticItemPtr item = Wardrobe::Worn(cosmeticProfile, type);
    if (!item) return NoCosmetic;
    if (item->gender == CosmeticGender::Both) return cosmeticProfile.GetCosmeticFullId(type);
    // An item made for one gender is reported with its first skin, not with the skin the profile
    // holds.
    return item->itemId + ":" + item->GetSkinCode(0);
}

std::string CosmeticController::StringListStringify(const std::vector<std::string>& list) {
    return "[" + Join(list, ",") + "]";
}

// With three ids, 0 to 2 are valid; 3 or -1 logs a line and gives an empty string.
std::string CosmeticController::FindFileName(CosmeticType type, int cosmeticId) {
    const std::vector<std::string> ids = Wardrobe::Ids(type);
    if (cosmeticId >= 0 && cosmeticId < std::ssize(ids)) return ids[cosmeticId];
    Log::Info(Format("[NO FILE TO]: {}", type));
    return {};
}

} // namespace QovGameLogic
