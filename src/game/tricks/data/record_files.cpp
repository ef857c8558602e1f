#include "game/tricks/data/record_files.h"

#include "base/files.h"
#include "base/package.h"

namespace QovGameLogic::record_files {
namespace {

std::string_view Relative(std::string_view path) {
    return path.substr(std::min(path.find_first_not_of('/'), path.size()));
}

} // namespace

std::optional<std::string> ReadPackaged(std::string_view path) {
    return Package::ReadText(Relative(path));
}

std::optional<std::string> ReadAuthored(const std::string& folder, std::string_view path) {
    const auto file = Files::JoinInside(folder, Relative(path));
    return file ? Files::Read(*file) : std::nullopt;
}

bool WriteAuthored(const std::string& folder, std::string_view path, const Json& record) {
    const auto file = Files::JoinInside(folder, Relative(path));
    return file && Files::Replace(*file, record.Dump());
}

bool RemoveAuthored(const std::string& folder, std::string_view path) {
    const auto file = Files::JoinInside(folder, Relative(path));
    return file && Files::Remove(*file);
}

void DropMissing(const std::string& folder, std::vector<std::string>& paths) {
    std::erase_if(paths, [&](const std::string& path) { return !ReadAuthored(folder, path); });
}

} // namespace QovGameLogic::record_files
