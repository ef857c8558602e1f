#include "base/text.h"
#include "derivation.h"

namespace nd::content {

namespace {

/// The game plays every tournament in one place and the stars' challenges in another.
void RequireOneOfEachRole(const Json& locations) {
    for (const char* role : {"tournaments", "starChallenges"}) {
        const auto holders =
            std::ranges::count_if(locations.Items(), [&](const Json& place) { return place[role].AsBool(); });
        if (holders != 1)
            throw std::runtime_error(Format("locations.json must mark one place {}, not {}", role, holders));
    }
}

/// The game plays where a new account stands until the player chooses another place.
void RequireNewPlayersPlace(const Workshop& workshop, const Json& locations) {
    const std::string place = workshop.Read("service/new_player.json")["location"].AsString();
    if (std::ranges::none_of(locations.Items(),
                             [&](const Json& location) { return location["id"].AsString() == place; }))
        throw std::runtime_error(Format("service/new_player.json stands in {}, which is not in locations.json", place));
}

/// Locations cost nothing: each player level unlocks the next in the file.
void AddLocations(Workshop& workshop) {
    const Json locations = workshop.Read("locations.json");
    RequireOneOfEachRole(locations);
    RequireNewPlayersPlace(workshop, locations);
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
