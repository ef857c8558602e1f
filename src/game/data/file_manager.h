#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The game's own text files. A folder and a name are simply joined, so folders end with "/".
class FileManager {
public:
    /// Replaces the file in one step; on failure the old one stays.
    static bool SaveData(std::string_view content, const std::string& folder, const std::string& name,
                         bool encipher = false);
    /// Empty when there is no such file. A file that does not decipher is given as it is.
    static std::string LoadData(const std::string& folder, const std::string& name, bool enciphered = false);
    static std::string LoadData(const std::string& path) { return LoadData(path, ""); }
    static std::optional<std::string> LoadRawData(const std::string& folder, const std::string& name);

    template <class T>
    static bool Save(const T& record, const std::string& folder, const std::string& name, bool encipher = false) {
        return SaveData(ToJson(record).Dump(), folder, name, encipher);
    }

    /// Nothing when there is no such file. A damaged one is set aside and counts as missing from then on.
    template <class T>
    static std::optional<T> LoadData(const std::string& folder, const std::string& name = "", bool enciphered = false) {
        const std::optional<std::string> bytes = LoadRawData(folder, name);
        if (!bytes) return std::nullopt;
        const std::string text = enciphered ? Deciphered(*bytes) : *bytes;
        std::optional<T> record = ParseRecord<T>(text);
        if (!record && text != "null") SetAside(folder + name);
        return record;
    }

    static void Delete(const std::string& path);
    /// Unlike the other operations, this one puts a "/" between the two.
    static void Delete(const std::string& folder, const std::string& name) { Delete(folder + "/" + name); }
    static bool CheckIfFileExistsInPath(const std::string& folder, const std::string& name = "");
    /// The first number from 1 up that no file called `name` followed by it has taken.
    static int LoadCountFile(const std::string& folder, const std::string& name);
    static int CountFilesInDirectory(const std::string& folder);

    /// The text itself when it is not a cipher text.
    static std::string Deciphered(const std::string& text);

private:
    static void SetAside(const std::string& path);
};

} // namespace QovGameLogic
