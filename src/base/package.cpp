/*
 * Finds packaged files through an index built from a listing of Root() on first use and unchanged
 * afterwards, so a file added later is not seen. ReadJson builds on ReadText, and that on Locate,
 * which turns a path in any case into a real one.
 */
#include "base/package.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"

namespace nd::Package {
namespace {

/// From each path in lower case to its true spelling.
const std::map<std::string, std::string>& Index() {
    static const auto index = [] {
        std::map<std::string, std::string> paths;
        // Should two paths differ only in case, the first one listed is kept.
        for (const std::string& path : Files::List(Root())) paths.emplace(ToLower(path), path);
        return paths;
    }();
    return index;
}

} // namespace

const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        std::error_code ignored;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
        // Two steps up from the program: /opt/game/bin/play gives /opt/game/share/neverdrop.
        return program.parent_path().parent_path() / "share" / "neverdrop";
    }();
    return root;
}

std::string_view Version() {
    return ND_VERSION;
}

bool Exists(std::string_view path) {
    return Index().contains(ToLower(path));
}

std::optional<std::filesystem::path> Locate(std::string_view path) {
    const auto found = Index().find(ToLower(path));
    if (found == Index().end()) return std::nullopt;
    // Uses the true spelling, as the file system may tell cases apart.
    return Root() / found->second;
}

std::optional<std::string> ReadText(std::string_view path) {
    const std::optional<std::filesystem::path> file = Locate(path);
    return file ? Files::Read(*file) : std::nullopt;
}

Json ReadJson(std::string_view path) {
    const std::optional<std::string> text = ReadText(path);
    if (!text) {
        Log::Fault(Format("The packaged file {0} is missing", path));
        return {};
    }
    try {
        return Json::Parse(*text);
    } catch (const JsonError& error) {
        Log::Fault(Format("The packaged file {0} is malformed: {1}", path, error.what()));
        return {};
    }
}

std::vector<std::string> List(std::string_view folder, std::string_view ending) {
    std::string prefix = ToLower(folder);
    // The slash keeps "text" from matching "texts/menu.json". An empty folder stays empty and
    // matches every path.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    const std::string suffix = ToLower(ending);

    std::vector<std::string> paths;
    // The map is sorted, so all paths with the prefix lie together and the walk can stop at the
    // first one without it.
    for (auto entry = Index().lower_bound(prefix); entry != Index().end() && entry->first.starts_with(prefix);
         ++entry) {
        if (entry->first.ends_with(suffix)) paths.push_back(entry->second);
    }
    return paths;
}

} // namespace nd::Package
