#include "derivation.h"

namespace nd::content {

namespace {

/// Locations cost nothing: each player level unlocks the next in the file.
void AddLocations(Workshop& workshop) {
    const Json locations = workshop.Read("locations.json");
    for (const Json& location : locations.Items()) {
        const std::string id = location["id"].AsString();
        workshop.AddItem({.ItemId = id,
                          .DisplayName = location["name"]["en"].AsString(),
                          .Description = workshop.DescribeInEveryLanguage(location["name"], "The place " + id),
                          .ItemClass = "location",
                          .Tags = {protocol::ItemTag::Location}});
        workshop.Sell(protocol::LocationsStore, id, {{protocol::Currency::Coins, 0}});
        workshop.data.titleData.Edit("locationUnlockLevel").Add(id);
    }
}

const Derivation locations{"locations", Stage::Items, AddLocations};

} // namespace
} // namespace nd::content
