/*
 * Mirrors a list of ids to one JSON file: adding a new id rewrites the whole file at once, and
 * loading replaces whatever the list held.
 */
#include "game/ui/badges/notification_controllers.h"

#include "game/data/save_manager.h"

namespace QovGameLogic {
namespace {

constexpr const char* FileName = "NotificationControllers.json";

} // namespace

std::string NotificationControllers::Folder() {
    return SaveManager::GetPersistentDataPath() + "/InGameNotifications/";
}

void NotificationControllers::Add(const std::string& id) {
    // A known id returns before the save, so repeated calls neither duplicate it nor write the
    // file.
    if (Check(id)) return;
    controllerIdList.push_back(id);
    Save();
}

bool NotificationControllers::Check(std::string_view id) const {
    return std::find(controllerIdList.begin(), controllerIdList.end(), id) != controllerIdList.end();
}

void NotificationControllers::Save() const {
    SaveManager::Save(controllerIdList, FileName, Folder());
}

void NotificationControllers::Load() {
    // With nothing to load, the list becomes empty.
    controllerIdList =
        SaveManager::Load<std::vector<std::string>>(FileName, Folder()).value_or(std::vector<std::string>{});
}

} // namespace QovGameLogic
