/*
 * Moves whole texts between memory and disk, with AES applied before writing and after reading
 * when asked. The templates in the header turn records into text and pass through SaveData and
 * LoadRawData, so their write and read errors are logged here. No state is kept between calls.
 */
#include "game/data/file_manager.h"

#include "base/aes.h"
#include "base/files.h"
#include "base/text.h"

namespace QovGameLogic {

bool FileManager::SaveData(std::string_view content, const std::string& folder, const std::string& name,
                           bool encipher) {
    const std::string path = folder + name;
    if (!Files::Replace(path, encipher ? AES::Encrypt(content) : std::string(content))) {
        Log::Error("Fail to write file: " + path);
        return false;
    }
    Log::Info("Arquivo gravado em " + path);
    return true;
}

std::string FileManager::LoadData(const std::string& folder, const std::string& name, bool enciphered) {
    const std::optional<std::string> text = Files::Read(folder + name);
    if (text) return enciphered ? Deciphered(*text) : *text;
    // A file that exists but gave no text is an error; a missing one stays silent, as callers may
    // ask for files not yet written.
    if (CheckIfFileExistsInPath(folder, name)) Log::Error("Fail to load: " + folder + name);
    return {};
}

std::optional<std::string> FileManager::LoadRawData(const std::string& folder, const std::string& name) {
    std::optional<std::string> bytes = Files::Read(folder + name);
    if (!bytes && CheckIfFileExistsInPath(folder, name)) {
        Log::Error(Format("fail to load file {0}: it cannot be read", folder + name));
    }
    return bytes;
}

void FileManager::Delete(const std::string& path) {
    if (Files::Exists(path)) Files::Remove(path);
}

bool FileManager::CheckIfFileExistsInPath(const std::string& folder, const std::string& name) {
    return Files::Exists(folder + name);
}

int FileManager::LoadCountFile(const std::string& folder, const std::string& name) {
    // With "a1" and "a2" present the answer is 3, but with "a1" and "a3" it is 2, as the first gap
    // ends the search.
    int number = 1;
    while (CheckIfFileExistsInPath(folder, name + ToText(number))) ++number;
    return number;
}

int FileManager::CountFilesInDirectory(const std::string& folder) {
    // A listed path that contains "/" lies in a subfolder and is not counted.
    const auto liesAtTheTop = [](const std::string& path) { return !Contains(path, "/"); };
    return static_cast<int>(std::ranges::count_if(Files::List(folder), liesAtTheTop));
}

std::string FileManager::Deciphered(const std::string& text) {
    // Falling back to the text lets a file that was saved plain still load when it is read as
    // enciphered.
    return AES::Decrypt(text).value_or(text);
}

void FileManager::SetAside(const std::string& path) {
    Files::SetAside(path);
}

} // namespace QovGameLogic
