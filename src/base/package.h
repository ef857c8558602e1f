#pragma once

#include "base/json.h"

#include <filesystem>

/// The read-only data that ships with the programs. Paths are relative ("texts/menu.json") and match in any case.
/// They are looked up in an index of the packaged files, so no path can lead anywhere else. Safe on any thread.
namespace nd::Package {

/// share/neverdrop beside the folder of the running program.
const std::filesystem::path& Root();
std::string_view Version();

bool Exists(std::string_view path);
/// Where a packaged file lies, for libraries that open files themselves.
std::optional<std::filesystem::path> Locate(std::string_view path);
/// The file's bytes; nothing when it is not packaged.
std::optional<std::string> ReadText(std::string_view path);
/// For files that must be there: one that is missing or malformed is a fault and reads as null.
Json ReadJson(std::string_view path);
/// The paths of the files in a folder and below it, sorted. `ending` keeps only such as ".json".
std::vector<std::string> List(std::string_view folder, std::string_view ending = {});

} // namespace nd::Package
