#pragma once

#include "game/prelude.h"

#include "game/data/save_manager.h"

namespace QovGameLogic {

/// SaveManager behind the storage permission: until the player has consented, nothing is written and nothing is found.
/// A desktop has no permission prompt of its own, so asking is the same as being granted.
class MobileSaveManager {
public:
    template <class T>
    static bool Save(const T& record, const std::string& name, const std::string& folder = "", bool encipher = false) {
        return NeedToAskPermission() && SaveManager::Save(record, name, folder, encipher);
    }

    template <class T>
    static std::optional<T> Load(const std::string& name, const std::string& folder = "", bool enciphered = false) {
        return NeedToAskPermission() ? SaveManager::Load<T>(name, folder, enciphered) : std::nullopt;
    }

    static bool FileExist(const std::string& name, const std::string& folder = "");
    static void Delete(const std::string& name, const std::string& folder = "");

    /// Mind the sense: true once the permission HAS been asked for.
    static bool NeedToAskPermission();
    static void RequestMobileSavePermission() { ReleasePermission(); }
    static void ReleasePermission();

    static std::string GetPersistentDataPath() { return SaveManager::GetPersistentDataPath(); }
};

} // namespace QovGameLogic
