#include "game/data/save_manager.h"

#include "base/package.h"
#include "platform/data_folder.h"

namespace QovGameLogic {

bool SaveManager::FileExist(const std::string& name, const std::string& folder) {
    return FileManager::CheckIfFileExistsInPath(FolderOrDefault(folder), name);
}

void SaveManager::Delete(const std::string& name, const std::string& folder) {
    FileManager::Delete(FolderOrDefault(folder) + name);
}

std::string SaveManager::GetPersistentDataPath() {
    return platform::DataFolder::PersistentDataPath();
}

std::string SaveManager::GetDataPath() {
    return Package::Root().string() + "/";
}

std::string SaveManager::FolderOrDefault(const std::string& folder) {
    return folder.empty() ? GetPersistentDataPath() : folder;
}

std::optional<std::string> SaveManager::ReadPackaged(const std::string& name, bool enciphered) {
    const std::optional<std::string> text = Package::ReadText(name);
    return text && enciphered ? FileManager::Deciphered(*text) : text;
}

} // namespace QovGameLogic
