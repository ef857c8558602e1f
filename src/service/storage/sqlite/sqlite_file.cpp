#include "service/storage/sqlite/sqlite_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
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

/// The name under which the process `pid` fills in a new database.
fs::path DraftOf(const fs::path& file, pid_t pid) {
    return fs::path(file).concat(fmt::format(".new-{}", pid));
}

/// With the journals that SQLite may have left beside it.
void RemoveDraft(const fs::path& draft) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(fs::path(draft).concat(suffix), ignored);
}

/// The drafts that were left by processes which are gone, killed while they made the database.
void RemoveDeadDrafts(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = file.filename().string() + ".new-";
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const pid_t pid = std::atoi(name.c_str() + prefix.size());
        // One of this process's own number is left by an earlier process, such as a browser's page, where every
        // process has the same number.
        const bool gone = pid == getpid() || (kill(pid, 0) != 0 && errno == ESRCH);
        if (pid > 0 && gone) RemoveDraft(DraftOf(file, pid));
    }
}

/// Links the draft to its name, unless another process gave the name a database first. Where the file system has no
/// links, as in a browser, where one process alone runs the service, the draft is renamed instead.
void GiveName(const fs::path& draft, const fs::path& file) {
    if (link(draft.c_str(), file.c_str()) == 0 || errno == EEXIST) return;
    if (rename(draft.c_str(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot make the database {}: {}", file.string(), std::strerror(errno)));
    }
}

/// Waits until the file, or the folder's list of names, is on the disk.
void SyncToDisk(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

} // namespace

DamagedDatabase::DamagedDatabase(const fs::path& file, const std::string& finding)
    : std::runtime_error(fmt::format("The database {} is damaged ({}), and was left as it is. Restore it from a "
                                     "backup, or move it away to start with no players",
                                     file.string(), finding)) {}

void PrepareDatabaseFile(const fs::path& file, const std::function<void(const fs::path& draft)>& build) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file, missing);
    if (!missing && size == 0) throw DamagedDatabase(file, "it is empty");
    if (!missing) return;

    RemoveDeadDrafts(file);
    const fs::path draft = DraftOf(file, getpid());
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        const bool forbidden = errno == EACCES || errno == EROFS;
        throw std::runtime_error(fmt::format("Cannot make the database {}: {}", file.string(),
                                             forbidden ? "its folder is read-only" : std::strerror(errno)));
    }
    close(descriptor);
    try {
        build(draft);
        SyncToDisk(draft);
        GiveName(draft, file);
        RemoveDraft(draft);
        SyncToDisk(file.has_parent_path() ? file.parent_path() : fs::path("."));
    } catch (...) {
        RemoveDraft(draft);
        throw;
    }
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
