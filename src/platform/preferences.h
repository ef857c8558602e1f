#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nd::platform {

/// Small values that outlast a run, kept in the data folder. A key holds one type at a time, and reading it as another
/// gives the fallback. Changes reach the disk on Save, which the program also calls when it quits. Main thread only.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static std::vector<std::string> Keys();
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Costs nothing when nothing changed. On failure the old file stays and the next Save tries again.
    static bool Save();
    /// Drops what is not saved and reads the file again, as a new run would.
    static void Reload();
};

} // namespace nd::platform
