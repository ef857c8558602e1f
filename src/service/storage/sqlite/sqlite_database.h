#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "service/storage/database.h"
#include "service/storage/sqlite/sqlite_connection.h"

namespace nd::service {

/// The service's SQLite file: one writer at a time, and any number of readers beside it. Only one process may write
/// to the file, as the writer's lock lives in this process.
class SqliteDatabase final : public Database {
public:
    /// Opens the file, checks it and brings its tables up to date. With an empty path the database lives in memory.
    /// Throws, naming the file, when it cannot be opened or is damaged; a damaged file is left as it is.
    SqliteDatabase(const std::filesystem::path& file, bool syncToDisk, bool fullCheck = false);

private:
    Connection& Begin(Access access) override;
    void End(Connection& link, bool commit) override;

    std::unique_ptr<SqliteConnection> TakeReader();
    void Upgrade();
    /// Fills a new file in with the tables.
    static void Build(const std::filesystem::path& draft, bool syncToDisk);

    std::filesystem::path m_file;
    std::mutex m_writerLock;
    std::unique_ptr<SqliteConnection> m_writer;
    std::mutex m_readersLock;
    std::vector<std::unique_ptr<SqliteConnection>> m_idleReaders;
    /// The readers lent out, which End takes back.
    std::vector<std::unique_ptr<SqliteConnection>> m_busyReaders;
};

} // namespace nd::service
