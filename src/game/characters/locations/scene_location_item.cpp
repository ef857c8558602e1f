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
                .ombrelSceneName = location.id};
        Name(item, location.name);
        LocalizationManager::OnLanguageChanged().Add(
            nullptr, [location] { Name(*SceneLocationItem::Load(location.id), location.name); });
    }
    return items;
}

} // namespace

SceneLocationItem* SceneLocationItem::Load(std::string_view id) {
    static auto items = ReadLocations();
    const auto found = items.find(id);
    return found == items.end() ? nullptr : &found->second;
}

SceneLocationItem& SceneLocationItem::LoadOrDefault(std::string_view id) {
    SceneLocationItem* item = Load(id) ? Load(id) : Load(Scenery::DefaultId);
    if (!item) throw std::runtime_error("The default location is not packaged");
    return *item;
}

} // namespace QovGameLogic
