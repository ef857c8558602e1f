/*
 * Reads and writes the local lists. In offline mode they come from the package with no version
 * check; otherwise a copy is a file plus a version stamp in Preferences under the same name, and
 * both must be there. A failed read gives a null Json.
 */
#include "game/backend/client/item_cache.h"

#include "base/package.h"
#include "game/app/edition/app_events_controller.h"
#include "game/data/game_settings.h"
#include "game/data/mobile_save_manager.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

std::string Folder() {
    return MobileSaveManager::GetPersistentDataPath() + ItemCache::LOCAL_PATH;
}

Json ReadPackaged(const std::string& name) {
    Log::Info("load " + name);
    const std::optional<std::string> text = Package::ReadText("LocalData/" + name);
    return text ? Json::TryParse(FileManager::Deciphered(*text)).value_or(Json()) : Json();
}

Json ReadCached(const std::string& name) {
    if (!Preferences::HasKey(name) || !MobileSaveManager::FileExist(name, Folder())) return {};
    // With catalog version 4, a stamp of 3 is outdated while 4 or more is current. The old file
    // stays until a save or Forget.
    if (Preferences::GetInt(name) < ItemCache::GetCatalogVersion()) {
        Log::Info(name + ": Old catalog");
        return {};
    }
    return MobileSaveManager::Load<Json>(name, Folder(), true).value_or(Json());
}

} // namespace

int ItemCache::GetCatalogVersion() {
    const auto version = GameSettings::gameConfig.find("CatalogVersion");
    if (version != GameSettings::gameConfig.end()) return ParseInt(version->second).value_or(0);
    Log::Info("fail to got the verion?");
    return 1;
}

Json ItemCache::LoadLocalData(const std::string& name) {
    return AppEventsController::OfflineMode() ? ReadPackaged(name) : ReadCached(name);
}

void ItemCache::SaveDataToLocal(const std::string& name, const Json& items) {
    if (!MobileSaveManager::NeedToAskPermission()) return;
    Log::Info("Start save file: " + name);
    if (MobileSaveManager::Save(items, name, Folder(), true)) {
        // The stamp follows a successful write, so a failed one never marks an old or missing file
        // as current.
        Preferences::SetInt(name, GetCatalogVersion());
    } else {
        Log::Error(name + " fail to save file: it could not be written");
    }
}

void ItemCache::Forget(const std::string& name) {
    Preferences::DeleteKey(name);
    MobileSaveManager::Delete(name, Folder());
}

} // namespace QovGameLogic
