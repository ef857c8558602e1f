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
    ND_FIELDS(id, name, softPrice, hardPrice)
};

std::vector<SceneLocationItem> ReadLocations() {
    std::vector<SceneLocationItem> items;
    const auto packaged =
        ParseRecord<std::vector<PackagedLocation>>(Package::ReadText("locations/locations.json").value_or(""));
    for (PackagedLocation location : packaged.value_or(std::vector<PackagedLocation>{})) {
        const std::string language = LocalizationManager::AppliedLanguage();
        const std::string name = location.name[location.name.contains(language) ? language : "en"];
        items.push_back({.itemId = location.id,
                         .countryName = name,
                         .locationName = name,
                         .locationStoreImage = Scenery::Picture(location.id),
                         .championLocationImage = Scenery::TallPicture(location.id),
                         .softPrice = location.softPrice,
                         .hardPrice = location.hardPrice,
                         .ombrelSceneName = location.id});
    }
    return items;
}

} // namespace

SceneLocationItem* SceneLocationItem::Load(std::string_view id) {
    static std::vector<SceneLocationItem> items = ReadLocations();
    const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.itemId == id; });
    return found == items.end() ? nullptr : &*found;
}

SceneLocationItem& SceneLocationItem::LoadOrDefault(std::string_view id) {
    SceneLocationItem* item = Load(id) ? Load(id) : Load(Scenery::DefaultId);
    if (!item) throw std::runtime_error("The default location is not packaged");
    return *item;
}

} // namespace QovGameLogic
