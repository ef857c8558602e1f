/*
 * Keeps the packaged locations in one map by id, read from the package when something first asks
 * for them. Every lookup goes through Items(), which fills the map if it is unset, so callers need
 * no set-up step. Load hands out pointers to the map's own entries, so a price or lock state
 * written through one is seen by whoever else holds that location. A change of language renames
 * the entries in place.
 */
#include "game/characters/locations/scene_location_item.h"

#include "base/package.h"
#include "game/characters/locations/scenery.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

struct PackagedLocation {
    std::string id;
    /// By language code.
    std::map<std::string, std::string> name;
    int softPrice = 0;
    int hardPrice = 0;
    bool tournaments = false;
    bool starChallenges = false;
    ND_FIELDS(id, name, softPrice, hardPrice, tournaments, starChallenges)
};

// Both names get the same text. A location without the applied language takes its English name,
// and at() throws if that is missing too, so each location needs an "en" entry.
void Name(SceneLocationItem& item, const std::map<std::string, std::string>& names) {
    const auto own = names.find(LocalizationManager::AppliedLanguage());
    item.countryName = item.locationName = own != names.end() ? own->second : names.at("en");
}

std::map<std::string, SceneLocationItem, std::less<>> ReadLocations() {
    std::map<std::string, SceneLocationItem, std::less<>> items;
    const auto packaged = TryFromJson<std::vector<PackagedLocation>>(Package::ReadJson("locations.json"));
    for (const PackagedLocation& location : packaged.value_or(std::vector<PackagedLocation>{})) {
        SceneLocationItem& item = items[location.id];
        item = {.itemId = location.id,
                .locationStoreImage = Scenery::Picture(location.id),
                .championLocationImage = Scenery::TallPicture(location.id),
                .softPrice = location.softPrice,
                .hardPrice = location.hardPrice,
                .ombrelSceneName = location.id,
                .tournaments = location.tournaments,
                .starChallenges = location.starChallenges};
        Name(item, location.name);
        // The handler keeps its own copy of the packaged entry, because the list it came from is
        // gone once this function returns. It finds the item again by id and holds no reference
        // into the map still being built here.
        LocalizationManager::OnLanguageChanged().Add(
            Application::WholeRun(), [location] { Name(*SceneLocationItem::Load(location.id), location.name); });
    }
    return items;
}

/// Read on first use in each run, which also names them in that run's language.
std::optional<std::map<std::string, SceneLocationItem, std::less<>>> items;
const StartState itemsAtStart{[] { items.reset(); }, [] { return !items; }};

std::map<std::string, SceneLocationItem, std::less<>>& Items() {
    if (!items) items = ReadLocations();
    return *items;
}

/// The content build makes sure that exactly one location has each role.
const std::string& WithRole(bool SceneLocationItem::*role) {
    for (const auto& [id, item] : Items()) {
        if (item.*role) return id;
    }
    // The result is a reference, so the empty answer for a role that no location has must outlive
    // the call.
    static const std::string none;
    return none;
}

} // namespace

SceneLocationItem* SceneLocationItem::Load(std::string_view id) {
    const auto found = Items().find(id);
    return found == Items().end() ? nullptr : &found->second;
}

std::vector<std::string> SceneLocationItem::StandIns() {
    std::vector<std::string> ids;
    // The map is ordered by id, so the ids come out sorted.
    for (const auto& [id, item] : Items()) {
        if (!item.starChallenges) ids.push_back(id);
    }
    return ids;
}

const std::string& SceneLocationItem::TournamentsPlace() {
    return WithRole(&SceneLocationItem::tournaments);
}

const std::string& SceneLocationItem::StarChallengesPlace() {
    return WithRole(&SceneLocationItem::starChallenges);
}

const std::string& SceneLocationItem::DefaultPlace() {
    // The content build makes sure that it is a packaged location.
    static const std::string place = Package::ReadJson("service/new_player.json")["location"].AsString();
    return place;
}

SceneLocationItem& SceneLocationItem::LoadOrDefault(std::string_view id) {
    SceneLocationItem* item = Load(id) ? Load(id) : Load(DefaultPlace());
    if (!item) throw std::runtime_error("The default location is not packaged");
    return *item;
}

} // namespace QovGameLogic
