#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace nd::service {

class Connection;

/// A file that holds a database no longer, or one whose pages contradict each other.
class DamagedDatabase : public std::runtime_error {
public:
    DamagedDatabase(const std::filesystem::path& file, const std::string& finding);
};

/// Makes ready the file that SQLite is about to open, and gives whether it made the file. A missing file is made
/// readable by its owner alone, along with its folders. An empty one is refused: a database is never left empty, so
/// whatever emptied it lost the players, and starting afresh over it would hide that.
bool PrepareDatabaseFile(const std::filesystem::path& file);

/// Throws, naming the file, when SQLite finds its pages damaged. The full check also compares every index with its
/// table, which takes longer.
void CheckIntegrity(Connection& link, const std::filesystem::path& file, bool full);

/// Why the file could not be opened, with its name, and with its folder's when that folder cannot be written.
[[nodiscard]] std::string ExplainOpenFailure(const std::filesystem::path& file, const std::exception& failure);

} // namespace nd::service
