#include "service/storage/database.h"

#include "service/storage/migrations.h"

namespace nd::service {

Database::Database(const std::filesystem::path& file, bool syncToDisk) : m_file(file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    m_writer = std::make_unique<Connection>(file.empty() ? ":memory:" : file.string(), syncToDisk);

    Transaction upgrade{*this, Access::Write};
    Migrate(upgrade.Link());
    upgrade.Commit();
}

std::unique_ptr<Connection> Database::TakeReader() {
    {
        const std::lock_guard guard{m_readersLock};
        if (!m_idleReaders.empty()) {
            std::unique_ptr<Connection> reader = std::move(m_idleReaders.back());
            m_idleReaders.pop_back();
            return reader;
        }
    }
    auto reader = std::make_unique<Connection>(m_file.string(), true);
    reader->RunScript("PRAGMA query_only = ON");
    return reader;
}

void Database::ReturnReader(std::unique_ptr<Connection> reader) {
    const std::lock_guard guard{m_readersLock};
    m_idleReaders.push_back(std::move(reader));
}

Transaction::Transaction(Database& database, Access access) : m_database(database) {
    // A database in memory cannot be opened twice, so there the readers queue for the writer's connection.
    if (access == Access::Read && !database.m_file.empty()) {
        m_reader = database.TakeReader();
        m_reader->Run("BEGIN");
    } else {
        m_writing = std::unique_lock{database.m_writerLock};
        database.m_writer->Run("BEGIN IMMEDIATE");
    }
}

Transaction::~Transaction() {
    if (!m_committed) Link().RollBack();
    if (m_reader) m_database.ReturnReader(std::move(m_reader));
}

void Transaction::Commit() {
    Link().Run("COMMIT");
    m_committed = true;
}

} // namespace nd::service
