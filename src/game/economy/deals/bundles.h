#pragma once

#include "game/prelude.h"

#include "game/backend/records.h"

namespace QovGameLogic {

/// Catalog items that hold other things. A bundle's custom data names the skin of each of its cosmetics. Its picture, a
/// figure that wears them, is the sprite "Bundles/" + id.
namespace Bundles {

/// From any of the loaded catalogs, whatever the case of the id.
[[nodiscard]] std::optional<CatalogItem> Find(std::string_view id);
/// In the player's language, where there is a text for it.
[[nodiscard]] std::string NameOf(const CatalogItem& item);
[[nodiscard]] std::string SkinOf(const CatalogItem& bundle, const std::string& itemId);
/// In percent: 0 without custom data, and `discount` when that names none.
[[nodiscard]] float GetDiscount(const CatalogItem& bundle, float discount = 0);
/// Adds the items that the service has just unpacked to the player's, and tells it which skins. The coins and gems
/// come with the balances of the service's reply.
void Receive(const CatalogItem& bundle);

} // namespace Bundles

} // namespace QovGameLogic
