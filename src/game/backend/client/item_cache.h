#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The enciphered local copies of the catalog and the stores, each stamped with the catalog version it was read under.
struct ItemCache {
    static constexpr const char* LOCAL_PATH = "/server/";

    [[nodiscard]] static std::string GetCatalogString(const std::string& catalog) { return "catalog_" + catalog; }
    [[nodiscard]] static std::string GetStoreString(const std::string& storeId) { return "store_" + storeId; }
    /// From the title data: 1 when it has none, 0 when it is no number.
    [[nodiscard]] static int GetCatalogVersion();

    /// The list, packaged in the offline edition and cached otherwise. Null when it is missing, outdated, barred by
    /// the storage permission or damaged.
    [[nodiscard]] static Json LoadLocalData(const std::string& name);
    static void SaveDataToLocal(const std::string& name, const Json& items);
    /// Drops the copy, so that the next load asks the service.
    static void Forget(const std::string& name);
};

} // namespace QovGameLogic
