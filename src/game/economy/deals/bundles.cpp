/*
 * Looks up bundles in the loaded catalogs and reads their name, skins and discount, the last two
 * from the JSON text in their custom data. Receive hands a bundle's contents to the player, and a
 * sprite source draws its picture on request from the same item and skin data.
 */
#include "game/economy/deals/bundles.h"

#include "engine/paint/sprite.h"
#include "game/backend/network_manager.h"
#include "game/backend/records.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/characters/cosmetics/wardrobe.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/data/game_settings.h"
#include "game/economy/purchases/prices.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

namespace Bundles {
namespace {

// Text that does not parse gives a default Json, so callers can index the result without a check.
Json CustomDataOf(const CatalogItem& item) {
    return Json::TryParse(item.CustomData).value_or(Json());
}

SpritePtr PictureOf(std::string_view id) {
    const std::optional<CatalogItem> bundle = Find(id);
    if (!bundle || !bundle->Bundle) return nullptr;
    // Hat and glasses come off before the loop, not after it, so that those in the bundle itself
    // still show.
    CosmeticProfile look =
        RandomLook(bundle->ItemId).With(CosmeticType::Hats, NoCosmetic).With(CosmeticType::Glasses, NoCosmetic);
    // Items that the wardrobe does not know are skipped. An item "cap" with skin "2" is worn as
    // "cap:2".
    for (const std::string& itemId : bundle->Bundle->BundledItems) {
        if (const auto item = Wardrobe::Find(itemId))
            look = look.With(item->type, itemId + ":" + SkinOf(*bundle, itemId));
    }
    return LookHalfFigure(look);
}

const SpriteSource pictures{"Bundles/", PictureOf};

} // namespace

std::optional<CatalogItem> Find(std::string_view id) {
    for (CatalogItem& item : NetworkManager::instance()->GetAllCatalog()) {
        if (EqualsIgnoreCase(item.ItemId, id)) return std::move(item);
    }
    return std::nullopt;
}

std::string NameOf(const CatalogItem& item) {
    return LocalizationManager::GetValue("Pack_" + item.ItemId).value_or(item.DisplayName);
}

std::string SkinOf(const CatalogItem& bundle, const std::string& itemId) {
    return CustomDataOf(bundle)[itemId].AsString();
}

float GetDiscount(const CatalogItem& bundle, float discount) {
    // Only empty text gives 0 here. Text that is there but lacks a rate falls through to
    // `discount`.
    if (bundle.CustomData.empty()) return 0;
    const Json data = CustomDataOf(bundle);
    return data.Has("Discount_Rate") ? ParseDevicePrice(data["Discount_Rate"].Text()) : discount;
}

void Receive(const CatalogItem& bundle) {
    if (!bundle.Bundle) return;
    // Each item is granted before its skin, and nothing is filtered by kind here.
    for (const std::string& itemId : bundle.Bundle->BundledItems) {
        CosmeticController::GrantItem(itemId);
        CosmeticController::GrantSkin(itemId, SkinOf(bundle, itemId));
    }
}

} // namespace Bundles

} // namespace QovGameLogic
