#include "service/rules/upkeep.h"

#include "base/crypto.h"
#include "base/text.h"
#include "service/data/statistics.h"
#include "service/rules/rivals.h"
#include "service/storage/setting_table.h"

namespace nd::service {

namespace {

/// Stores the value, and tells whether the setting had another.
bool Changed(const Context& context, std::string_view setting, const std::string& value) {
    SettingTable settings{context.link};
    if (settings.Get(setting) == value) return false;
    settings.Set(setting, value);
    return true;
}

void RaiseCatalogVersion(const Context& context) {
    // Taken from the clock where possible, so that it also tends to rise for a game that changes servers.
    const std::int64_t next = ParseInt64(CatalogVersion(context)).value_or(0) + 1;
    SettingTable{context.link}.Set("catalogVersion", std::to_string(std::max(next, context.now / Minute)));
}

} // namespace

void RunUpkeep(const Context& context) {
    const GameDataFile& file = context.data.File();
    if (Changed(context, "catalogHash", Crypto::Sha256(ToJson(file.catalog).Dump() + ToJson(file.stores).Dump()))) {
        RaiseCatalogVersion(context);
    }
    if (context.Accounts().Generated().empty()) GenerateRivals(context);
    if (Changed(context, "week", std::to_string(WeekNumber(context.now)))) {
        context.Scores().ClearBoard(Statistics::WeeklyBest);
        PlayRivalsWeek(context);
    }
}

std::string CatalogVersion(const Context& context) {
    return SettingTable{context.link}.Get("catalogVersion").value_or("0");
}

} // namespace nd::service
