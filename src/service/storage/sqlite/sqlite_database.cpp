#include "service/storage/sqlite/sqlite_database.h"

#include <algorithm>

#include "service/storage/migrations.h"
#include "service/storage/sqlite/sqlite_migrations.h"

namespace nd::service {

namespace {

/// Ends the transaction on `link`; a failed commit is undone before its error goes on.
void Finish(Connection& link, bool commit) {
    if (!commit) return link.RollBack();
    try {
        link.Run("COMMIT");
    } catch (...) {
        link.RollBack();
        throw;
    }
}

} // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, bool syncToDisk) : m_file(file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    m_writer = std::make_unique<SqliteConnection>(file.empty() ? ":memory:" : file.string(), syncToDisk);

    Transaction upgrade{*this, Access::Write};
    Migrate(upgrade.Link(), SqliteMigrations());
    upgrade.Commit();
}

Connection& SqliteDatabase::Begin(Access access) {
    // A database in memory cannot be opened twice, so there the readers queue for the writer's connection.
    if (access == Access::Read && !m_file.empty()) {
        std::unique_ptr<SqliteConnection> reader = TakeReader();
        reader->Run("BEGIN");
        const std::lock_guard guard{m_readersLock};
        return *m_busyReaders.emplace_back(std::move(reader));
    }
    std::unique_lock writing{m_writerLock};
    m_writer->Run("BEGIN IMMEDIATE");
    writing.release();
    return *m_writer;
}

void SqliteDatabase::End(Connection& link, bool commit) {
    if (&link == m_writer.get()) {
        const std::unique_lock writing{m_writerLock, std::adopt_lock};
        return Finish(link, commit);
    }
    std::unique_ptr<SqliteConnection> reader;
    {
        const std::lock_guard guard{m_readersLock};
        const auto lent = std::ranges::find(m_busyReaders, &link, &std::unique_ptr<SqliteConnection>::get);
        reader = std::move(*lent);
        m_busyReaders.erase(lent);
    }
    Finish(*reader, commit);
    const std::lock_guard guard{m_readersLock};
    m_idleReaders.push_back(std::move(reader));
}

std::unique_ptr<SqliteConnection> SqliteDatabase::TakeReader() {
    {
        const std::lock_guard guard{m_readersLock};
        if (!m_idleReaders.empty()) {
            std::unique_ptr<SqliteConnection> reader = std::move(m_idleReaders.back());
            m_idleReaders.pop_back();
            return reader;
        }
    }
    auto reader = std::make_unique<SqliteConnection>(m_file.string(), true);
    reader->RunScript("PRAGMA query_only = ON");
    return reader;
}

} // namespace nd::service
