/*
 * Lends PostgreSQL connections to transactions and keeps them for reuse. Begin takes an idle link
 * or opens one, starts the transaction and puts the link in m_lent; End commits or rolls back and
 * returns it to m_idle unless it is broken. m_lock guards both lists but is not held while talking
 * to the server, so a slow query does not hold up other threads.
 */
#include "service/storage/postgresql/postgresql_database.h"

#include <algorithm>

#include "service/storage/migrations.h"
#include "service/storage/postgresql/postgresql_migrations.h"
#include "service/storage/storage_error.h"

namespace nd::service {

PostgresqlDatabase::PostgresqlDatabase(std::string address, bool syncToDisk)
    : m_address(std::move(address)), m_syncToDisk(syncToDisk) {
    Upgrade();
}

Connection& PostgresqlDatabase::Begin(Access access) {
    // A reader keeps one snapshot for its whole transaction, so its queries agree with one
    // another.
    const Sql begin = access == Access::Write ? Sql{"BEGIN ISOLATION LEVEL SERIALIZABLE"}
                                              : Sql{"BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY"};
    for (;;) {
        bool wasIdle = false;
        std::unique_ptr<PostgresqlConnection> link = Take(wasIdle);
        try {
            link->RunScript(begin);
        } catch (const DatabaseUnavailable&) {
            // After the server has restarted, every idle link is dead; nothing has been sent but the BEGIN.
            if (!wasIdle) throw;
            const std::lock_guard guard{m_lock};
            m_idle.clear();
            continue;
        }
        const std::lock_guard guard{m_lock};
        // The reference stays valid while m_lent grows, since only the owning pointers move.
        return *m_lent.emplace_back(std::move(link));
    }
}

void PostgresqlDatabase::End(Connection& link, bool commit) {
    std::unique_ptr<PostgresqlConnection> lent;
    {
        const std::lock_guard guard{m_lock};
        // `link` must come from Begin and not have been ended yet, as the search result is used
        // unchecked.
        const auto found = std::ranges::find(m_lent, &link, &std::unique_ptr<PostgresqlConnection>::get);
        lent = std::move(*found);
        m_lent.erase(found);
    }
    if (!commit) {
        lent->RollBack();
        return GiveBack(std::move(lent));
    }
    try {
        lent->RunScript("COMMIT");
    } catch (...) {
        // A failed commit, such as a lost race, is rolled back before the link is reused, and the
        // error still reaches the caller.
        lent->RollBack();
        GiveBack(std::move(lent));
        throw;
    }
    GiveBack(std::move(lent));
}

std::unique_ptr<PostgresqlConnection> PostgresqlDatabase::Take(bool& wasIdle) {
    {
        const std::lock_guard guard{m_lock};
        wasIdle = !m_idle.empty();
        if (wasIdle) {
            std::unique_ptr<PostgresqlConnection> link = std::move(m_idle.back());
            m_idle.pop_back();
            return link;
        }
    }
    return std::make_unique<PostgresqlConnection>(m_address, m_syncToDisk);
}

void PostgresqlDatabase::GiveBack(std::unique_ptr<PostgresqlConnection> link) {
    if (link->Broken()) return;
    const std::lock_guard guard{m_lock};
    m_idle.push_back(std::move(link));
}

void PostgresqlDatabase::Upgrade() {
    bool wasIdle = false;
    std::unique_ptr<PostgresqlConnection> link = Take(wasIdle);
    // Servers that start together take turns. Each statement sees what the one before committed, which a single
    // snapshot for the whole transaction would not.
    link->RunScript("BEGIN ISOLATION LEVEL READ COMMITTED");
    try {
        // Held until the transaction ends, by COMMIT or ROLLBACK, so a waiting server then finds
        // the migrations already recorded. Each process must use the same number.
        link->RunScript("SELECT pg_advisory_xact_lock(7220250001)");
        Migrate(*link, PostgresqlMigrations());
        link->RunScript("COMMIT");
    } catch (...) {
        link->RollBack();
        // The link is not given back here but closed.
        throw;
    }
    GiveBack(std::move(link));
}

} // namespace nd::service
