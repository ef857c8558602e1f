#pragma once

#include <filesystem>
#include <string>

namespace nd::platform {

/// The folder that holds everything of one player: preferences, saves, the device id and the built-in service's data.
class DataFolder {
public:
    /// "neverdrop" in the user's standard data folder.
    static std::filesystem::path Standard();

    /// Makes the folder and locks it for this process; call it before anything reads player data. Throws
    /// std::runtime_error, with one line for the player, when it cannot be written or another game is using it.
    static void Open(const std::filesystem::path& folder);

    /// Without Open this is a temporary folder, so that a test can never touch a player's data.
    static const std::filesystem::path& Root();

    /// Where the game keeps its own files, without a closing "/". It lies one level below Root, because some saves
    /// are named by appending to this path and so land beside it.
    static std::string PersistentDataPath();
};

} // namespace nd::platform
