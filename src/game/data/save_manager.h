#pragma once

#include "game/prelude.h"

#include "game/data/file_manager.h"

namespace QovGameLogic {

/// Records saved by name. An empty folder stands for the persistent data path.
class SaveManager {
public:
    template <class T>
    static bool Save(const T& record, const std::string& name, const std::string& folder = "", bool encipher = false) {
        return FileManager::Save(record, FolderOrDefault(folder), name, encipher);
    }

    /// The saved record, else the packaged one of that name, else a new one. Nothing when the file is damaged.
    template <class T>
    static std::optional<T> Load(const std::string& name, const std::string& folder = "", bool enciphered = false) {
        if (FileExist(name, folder)) return FileManager::LoadData<T>(FolderOrDefault(folder), name, enciphered);
        const std::optional<std::string> packaged = ReadPackaged(name, enciphered);
        return packaged ? ParseRecord<T>(*packaged) : std::optional<T>(std::in_place);
    }

    static bool FileExist(const std::string& name, const std::string& folder = "");
    static void Delete(const std::string& name, const std::string& folder = "");

    /// Without a closing "/".
    static std::string GetPersistentDataPath();
    /// Earlier versions saved each record beside the persistent data folder, as "<folder><name>": moves any such file
    /// into the folder, unless the folder has one of that name already. Call it once the data folder is open.
    static void AdoptMisplacedSaves();
    /// The folder of the packaged data, with a closing "/".
    static std::string GetDataPath();

private:
    static std::string FolderOrDefault(const std::string& folder);
    static std::optional<std::string> ReadPackaged(const std::string& name, bool enciphered);
};

} // namespace QovGameLogic
