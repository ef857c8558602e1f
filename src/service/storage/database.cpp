#include "service/storage/database.h"

#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include "service/storage/postgresql/postgresql_database.h"
#include "service/storage/sqlite/sqlite_database.h"
#include "service/storage/storage_error.h"

namespace nd::service {

namespace {

/// Clashes come from calls racing on one player. Each round of a race lets at least one of them through, so this many
/// tries settle a race of as many calls, within about a quarter of a second.
constexpr int MostTries = 40;

/// Spreads the retries of clashing transactions apart, more widely each time, so that they do not clash again.
void WaitBeforeTry(int tries) {
    // Outlives every run: only chance, spread over the threads.
    thread_local std::minstd_rand chance{std::random_device{}()};
    const int most = 1 << std::min(tries, 7);
    std::this_thread::sleep_for(std::chrono::microseconds(100 * std::uniform_int_distribution(1, most)(chance)));
}

} // namespace

void Database::Transact(Access access, const std::function<void(Connection&)>& work) {
    for (int tries = 1;; ++tries) {
        try {
            Transaction transaction{*this, access};
            work(transaction.Link());
            transaction.Commit();
            return;
        } catch (const DatabaseConflict& conflict) {
            if (tries == MostTries) throw DatabaseUnavailable(conflict.what());
        }
        WaitBeforeTry(tries);
    }
}

std::unique_ptr<Database> Database::Open(const DatabaseOptions& options) {
    if (!options.address.empty()) return std::make_unique<PostgresqlDatabase>(options.address, options.syncToDisk);
    return std::make_unique<SqliteDatabase>(options.file, options.syncToDisk, options.fullCheck);
}

Transaction::~Transaction() {
    if (m_link) m_database.End(*m_link, false);
}

void Transaction::Commit() {
    // The connection is given back even when the commit fails, so it must not be given back again.
    m_database.End(*std::exchange(m_link, nullptr), true);
}

} // namespace nd::service
