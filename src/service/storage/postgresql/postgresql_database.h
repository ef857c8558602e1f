#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "service/storage/database.h"
#include "service/storage/postgresql/postgresql_connection.h"

namespace nd::service {

/// The service's records on a PostgreSQL server, which any number of processes may share. A writing transaction is
/// serializable, so that racing calls through different processes come out as if one ran after the other; the
/// loser is undone and tried again. Nothing here waits on a lock of this process.
class PostgresqlDatabase final : public Database {
public:
    /// Connects and brings the tables up to date; throws DatabaseUnavailable when the server cannot be reached.
    PostgresqlDatabase(std::string address, bool syncToDisk);

private:
    Connection& Begin(Access access) override;
    void End(Connection& link, bool commit) override;

    /// An idle connection, or a new one. Says whether it was idle, as a link kept idle may have been lost meanwhile.
    std::unique_ptr<PostgresqlConnection> Take(bool& wasIdle);
    void GiveBack(std::unique_ptr<PostgresqlConnection> link);
    void Upgrade();

    std::string m_address;
    bool m_syncToDisk;
    std::mutex m_lock;
    std::vector<std::unique_ptr<PostgresqlConnection>> m_idle;
    std::vector<std::unique_ptr<PostgresqlConnection>> m_lent;
};

} // namespace nd::service
