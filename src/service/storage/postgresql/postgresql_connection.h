#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "service/storage/connection.h"

struct pg_conn;

namespace nd::service {

/// A connection to a PostgreSQL server. Errors that another try may mend come as DatabaseConflict, and a lost or
/// refused link as DatabaseUnavailable.
class PostgresqlConnection final : public Connection {
public:
    /// Throws DatabaseUnavailable when the server cannot be reached.
    PostgresqlConnection(const std::string& address, bool syncToDisk);
    ~PostgresqlConnection() override;

    void RunScript(Sql script) override;
    void RollBack() noexcept override;
    [[nodiscard]] std::vector<std::string> Tables() override;
    void ContinueNumbering() override;
    /// True once the link to the server is lost: the connection is then of no further use.
    [[nodiscard]] bool Broken() const;

private:
    class Prepared;

    Statement& Prepared(Sql sql) override;

    pg_conn* m_link;
    std::unordered_map<const char*, std::unique_ptr<class Prepared>> m_statements;
    /// Names each prepared statement apart.
    int m_prepared = 0;
};

} // namespace nd::service
