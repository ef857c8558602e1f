#include "derivation.h"

namespace nd::content {

namespace {

/// Each entry is a catalog item written out, and the stores that sell it at its catalog price. CustomData may be
/// written as an object.
void AddPacks(Workshop& workshop) {
    for (const Json& pack : workshop.data.tables["packs"].Items()) {
        const auto item = FromJson<protocol::CatalogItem>(pack["item"]);
        workshop.AddItem(item);
        for (const Json& store : pack["stores"].Items())
            workshop.Sell(store.Text(), item.ItemId, item.VirtualCurrencyPrices);
    }
}

const Derivation packs{"packs", Stage::Items, AddPacks};

} // namespace
} // namespace nd::content
