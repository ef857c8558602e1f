#include "service/storage/sqlite/sqlite_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "service/storage/connection.h"

namespace nd::service {

namespace fs = std::filesystem;

namespace {

/// SQLite's words for a file whose pages make no sense, as opposed to one that is busy, missing or forbidden.
bool IsDamage(const std::exception& failure) {
    const std::string_view why = failure.what();
    return why.find("not a database") != std::string_view::npos || why.find("malformed") != std::string_view::npos;
}

} // namespace

DamagedDatabase::DamagedDatabase(const fs::path& file, const std::string& finding)
    : std::runtime_error(fmt::format("The database {} is damaged ({}), and was left as it is. Restore it from a "
                                     "backup, or move it away to start with no players",
                                     file.string(), finding)) {}

bool PrepareDatabaseFile(const fs::path& file) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file, missing);
    if (!missing && size == 0) throw DamagedDatabase(file, "it is empty");
    if (!missing) return false;
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        const bool forbidden = errno == EACCES || errno == EROFS;
        throw std::runtime_error(fmt::format("Cannot make the database {}: {}", file.string(),
                                             forbidden ? "its folder is read-only" : std::strerror(errno)));
    }
    close(descriptor);
    return true;
}

void CheckIntegrity(Connection& link, const fs::path& file, bool full) {
    std::string verdict;
    try {
        // Gives "ok", or the first problem found.
        Rows found = full ? link.Query("PRAGMA integrity_check(1)") : link.Query("PRAGMA quick_check(1)");
        verdict = found.Next() ? found.Text(0) : "no verdict";
    } catch (const std::exception& failure) {
        if (!IsDamage(failure)) throw;
        verdict = failure.what();
    }
    if (verdict == "ok") return;
    std::ranges::replace(verdict, '\n', ' ');
    throw DamagedDatabase(file, verdict);
}

std::string ExplainOpenFailure(const fs::path& file, const std::exception& failure) {
    if (IsDamage(failure)) return DamagedDatabase(file, failure.what()).what();
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // The journal lies beside the database, so even a database that may be written needs its folder writable.
    if (access(folder.c_str(), W_OK) != 0) {
        return fmt::format("Cannot open the database {}: its folder {} is read-only", file.string(), folder.string());
    }
    return fmt::format("Cannot open the database {}: {}", file.string(), failure.what());
}

} // namespace nd::service
