/*
 * Saved and packaged data are reached through one folder rule here: an empty folder name becomes
 * the persistent data path, and the existence check and the delete both go through that rule. A
 * separate pass moves saves lying beside the persistent folder into it. Packaged records are read
 * from the package instead and deciphered on request.
 */
#include "game/data/save_manager.h"

#include "base/package.h"
#include "platform/data_folder.h"

#include <filesystem>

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
    // A folder passed in is used as it stands, so it needs its own closing "/": Delete joins the
    // name straight onto it.
    return folder.empty() ? GetPersistentDataPath() + "/" : folder;
}

void SaveManager::AdoptMisplacedSaves() {
    namespace fs = std::filesystem;
    const fs::path folder = GetPersistentDataPath();
    const std::string prefix = folder.filename().string();
    // Collected first, so that no file is renamed while the directory is still being walked.
    std::vector<fs::path> misplaced;
    std::error_code listing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.parent_path(), listing)) {
        const std::string name = entry.path().filename().string();
        // A name equal to the prefix would leave an empty file name, hence the strict size test.
        if (entry.is_regular_file() && name.size() > prefix.size() && name.starts_with(prefix))
            misplaced.push_back(entry.path());
    }
    for (const fs::path& file : misplaced) {
        // With the folder "data", the file "dataprofile" beside it becomes "data/profile".
        const fs::path target = folder / file.filename().string().substr(prefix.size());
        std::error_code error;
        fs::create_directories(folder, error);
        if (fs::exists(target)) continue;
        fs::rename(file, target, error);
        if (error) Log::Error(Format("Cannot move {0} to {1}: {2}", file.string(), target.string(), error.message()));
    }
}

std::optional<std::string> SaveManager::ReadPackaged(const std::string& name, bool enciphered) {
    const std::optional<std::string> text = Package::ReadText(name);
    return text && enciphered ? FileManager::Deciphered(*text) : text;
}

} // namespace QovGameLogic
