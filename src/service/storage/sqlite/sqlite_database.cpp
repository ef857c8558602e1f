/*
 * Lends connections to transactions: one shared writer, guarded by a lock held from Begin to End,
 * and a pool of readers that grows when none is idle. Opening makes the file ready, checks it and
 * then migrates it, in that order, so that no migration writes to damaged pages. A new file gets
 * its tables as a draft before it takes its name.
 */
#include "service/storage/sqlite/sqlite_database.h"

#include <algorithm>
#include <stdexcept>

#include "service/storage/migrations.h"
#include "service/storage/sqlite/sqlite_file.h"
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

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, bool syncToDisk, bool fullCheck) : m_file(file) {
    if (file.empty()) {
        m_writer = std::make_unique<SqliteConnection>(":memory:", syncToDisk);
        Upgrade();
        return;
    }
    PrepareDatabaseFile(file, [&](const std::filesystem::path& draft) { Build(draft, syncToDisk); });
    try {
        m_writer = std::make_unique<SqliteConnection>(file.string(), syncToDisk);
        CheckIntegrity(*m_writer, file, fullCheck);
        Upgrade();
    } catch (const DamagedDatabase&) {
        // Caught ahead of the general case, as it derives from std::exception and already names
        // the file.
        throw;
    } catch (const std::exception& failure) {
        m_writer.reset();
        throw std::runtime_error(ExplainOpenFailure(file, failure));
    }
}

void SqliteDatabase::Build(const std::filesystem::path& draft, bool syncToDisk) {
    SqliteConnection link{draft.string(), syncToDisk};
    link.Run("BEGIN IMMEDIATE");
    Migrate(link, SqliteMigrations());
    // Must come before the journal mode changes, which SQLite does not allow inside a transaction.
    link.Run("COMMIT");
    // Leaves the whole database in the one file, with no journal beside it to lose when the file takes its name.
    link.RunScript("PRAGMA journal_mode = DELETE");
}

void SqliteDatabase::Upgrade() {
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
        // The list holds pointers, so the reference stays good when the list grows or other
        // readers leave it.
        return *m_busyReaders.emplace_back(std::move(reader));
    }
    std::unique_lock writing{m_writerLock};
    m_writer->Run("BEGIN IMMEDIATE");
    // Leaves the mutex locked for End to take over. If BEGIN throws, this is not reached and the
    // lock is given back.
    writing.release();
    return *m_writer;
}

void SqliteDatabase::End(Connection& link, bool commit) {
    if (&link == m_writer.get()) {
        // Adopts the lock that Begin left held and frees it even when the commit throws. A
        // std::mutex must be unlocked by the thread that locked it, so Begin and End belong on one
        // thread.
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
    // Runs outside the lock, so other readers need not wait. When it throws, the reader is closed
    // here instead of joining the idle ones.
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
    // Makes SQLite refuse writes on this connection, as they would bypass the writer's lock.
    reader->RunScript("PRAGMA query_only = ON");
    return reader;
}

} // namespace nd::service
