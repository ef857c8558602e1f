#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace nd::service {

class Connection;

/// A file that holds a database no longer, or one whose pages contradict each other.
class DamagedDatabase : public std::runtime_error {
public:
    DamagedDatabase(const std::filesystem::path& file, const std::string& finding);
};

/// Makes ready the file that SQLite is about to open. A missing file is made whole before it takes the name: `build`
/// fills it in under a name of this process's own, and it is then linked to its name, which fails harmlessly when
/// another process made it first. So a start killed at any point leaves either no database or one with its tables.
/// The file is readable by its owner alone, and its folders are made. An empty file is refused: a database is never
/// left empty, so whatever emptied it lost the players, and starting afresh over it would hide that.
void PrepareDatabaseFile(const std::filesystem::path& file,
                         const std::function<void(const std::filesystem::path& draft)>& build);

/// Throws, naming the file, when SQLite finds its pages damaged. The full check also compares every index with its
/// table, which takes longer.
void CheckIntegrity(Connection& link, const std::filesystem::path& file, bool full);

/// Why the file could not be opened, with its name, and with its folder's when that folder cannot be written.
[[nodiscard]] std::string ExplainOpenFailure(const std::filesystem::path& file, const std::exception& failure);

} // namespace nd::service
