#include "base/aes.h"
#include "derivation.h"
#include "service/rules/inventory_view.h"
#include "service/rules/new_account.h"
#include "service/storage/sqlite/sqlite_database.h"

namespace nd::content {

namespace {

using namespace protocol;

void WriteTitleData(Workshop& workshop) {
    Json texts = Json::Object();
    for (const auto& [key, value] : workshop.data.titleData.Members()) {
        texts.Set(key, value.Text());
        workshop.Write("Offline/GameConfiguration/" + key, value.Text());
    }
    workshop.Write("LocalData/gameConfigurations", texts.Dump());
}

void WriteCatalogs(Workshop& workshop) {
    workshop.Write(std::string("LocalData/catalog_") + CatalogName, AES::Encrypt(ToJson(workshop.data.catalog).Dump()));
    for (const auto& [key, tag] : SubCatalogs) {
        CatalogResult part{workshop.data.catalog};
        std::erase_if(part.Catalog, [tag = tag](const CatalogItem& item) { return !item.HasTag(tag); });
        const std::string list = ToJson(part.Catalog).Dump();
        workshop.Write(std::string("LocalData/") + key, list);
        workshop.Write(std::string("Offline/Catalog/") + key,
                       tag == std::string(ItemTag::Trick) ? list : ToJson(part).Dump());
    }
}

/// The offline edition keeps no gems, so it sells everything for coins.
void PriceInCoins(StoreItem& item, int coinsPerGem) {
    const auto gems = item.VirtualCurrencyPrices.extract(Currency::Gems);
    if (gems) item.VirtualCurrencyPrices.try_emplace(Currency::Coins, gems.mapped() * coinsPerGem);
}

void WriteStores(Workshop& workshop) {
    const int coinsPerGem = workshop.data.tables["prices"]["coinsPerGemOffline"].AsInt();
    for (auto [id, items] : workshop.data.stores) {
        if (id != "coins") {
            for (StoreItem& item : items) PriceInCoins(item, coinsPerGem);
        }
        workshop.Write("LocalData/store_" + id, AES::Encrypt(ToJson(items).Dump()));
    }
}

/// Has the service's own rules set an account up, so that the two beginnings cannot drift apart.
void WriteNewPlayer(Workshop& workshop) {
    using namespace service;
    const GameData data{workshop.data};
    const ServiceOptions options;
    SqliteDatabase database{{}, false};
    const Transaction transaction{database, Access::Write};
    Random random{0};
    // Any fixed moment keeps the build repeatable; one long past leaves every timer run out.
    const Context context{transaction.Link(), data, options, DateTime(2020, 1, 1).ToUnixMilliseconds(), random};

    Player player{context, CreateAccount(context).row};
    EquipNewPlayer(player);
    workshop.Write("Offline/Inventory/Inventory", ToJson(ViewInventory(player)).Dump());
    for (const std::string key : {"profile", "trophies"}) {
        workshop.Write("Offline/TitleData/" + key, player.UserData<Json>(key).Dump());
    }
    // Bags are opened by the service, so without it the slots stay empty.
    workshop.Write("Offline/TitleData/slots", ToJson(std::array<BagSlot, BagSlotCount>{}).Dump());
}

const Derivation titleData{"offline title data", Stage::Files, WriteTitleData};
const Derivation catalogs{"offline catalogs", Stage::Files, WriteCatalogs};
const Derivation stores{"offline stores", Stage::Files, WriteStores};
const Derivation newPlayer{"offline new player", Stage::Files, WriteNewPlayer};

} // namespace
} // namespace nd::content
