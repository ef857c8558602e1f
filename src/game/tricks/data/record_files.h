#pragma once

#include "game/prelude.h"

// What the readers and writers of trick, movement and deck files share.
namespace QovGameLogic::record_files {

/// A packaged file; the path may begin with "/".
std::optional<std::string> ReadPackaged(std::string_view path);
/// A file of the designers' folders. A path that leads out of the folder is treated as missing.
std::optional<std::string> ReadAuthored(const std::string& folder, std::string_view path);
bool WriteAuthored(const std::string& folder, std::string_view path, const Json& record);
/// True when the file is gone afterwards.
bool RemoveAuthored(const std::string& folder, std::string_view path);
/// Removes the paths that have no file in the folder.
void DropMissing(const std::string& folder, std::vector<std::string>& paths);

/// Null when there is no text or it is not such a record.
template <class T>
std::shared_ptr<T> Parse(const std::optional<std::string>& text) {
    std::optional<T> record = text ? ParseRecord<T>(*text) : std::nullopt;
    return record ? std::make_shared<T>(std::move(*record)) : nullptr;
}

} // namespace QovGameLogic::record_files
