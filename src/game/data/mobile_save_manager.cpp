/*
 * Lets file operations through only once a preference key exists; its presence alone counts,
 * whatever its value.
 */
#include "game/data/mobile_save_manager.h"

#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

constexpr std::string_view PermissionAskedKey = "rp";

} // namespace

bool MobileSaveManager::FileExist(const std::string& name, const std::string& folder) {
    return NeedToAskPermission() && SaveManager::FileExist(name, folder);
}

void MobileSaveManager::Delete(const std::string& name, const std::string& folder) {
    // Without consent the call does nothing and reports nothing, so an existing file stays.
    if (NeedToAskPermission()) SaveManager::Delete(name, folder);
}

bool MobileSaveManager::NeedToAskPermission() {
    return platform::Preferences::HasKey(PermissionAskedKey);
}

void MobileSaveManager::ReleasePermission() {
    platform::Preferences::SetInt(PermissionAskedKey, 1);
    // Saved at once, so that the consent does not wait for some later save.
    platform::Preferences::Save();
}

} // namespace QovGameLogic
