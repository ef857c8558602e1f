#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// File access that never throws and never leaves half a file. Contents are bytes in a std::string.
namespace nd::Files {

using Path = std::filesystem::path;

/// Whether a regular file is there.
bool Exists(const Path& file);
/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const Path& file);
/// Writes the file, for its owner's eyes only, making its folders. On failure, which is logged, the old file stays.
bool Replace(const Path& file, std::string_view contents);
/// True when the file is gone afterwards.
bool Remove(const Path& file);
/// Renames a damaged file to "<name>.damaged" (or "<name>.damaged-2" and on, when that is taken) and logs it, so that
/// the program starts afresh and nothing is lost.
void SetAside(const Path& file);

/// Resolves `path` (relative to `folder`, or absolute) with its links and "..". Nothing when it leads outside.
std::optional<Path> JoinInside(const Path& folder, std::string_view path);
/// The regular files in a folder and all below it, relative to it and sorted.
std::vector<std::string> List(const Path& folder);

/// A new empty folder that is deleted, with all it holds, along with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& Root() const { return m_root; }
    Path operator/(const Path& name) const { return m_root / name; }

private:
    Path m_root;
};

} // namespace nd::Files
