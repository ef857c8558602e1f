/*
 * Declares the SQLite form of the service's connection, which owns the open database and the
 * statements prepared on it.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "service/storage/connection.h"

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace nd::service {

/// A connection to a SQLite file.
class SqliteConnection final : public Connection {
public:
    SqliteConnection(const std::string& file, bool syncToDisk);
    ~SqliteConnection() override;

    void RunScript(Sql script) override;
    void RollBack() noexcept override;
    [[nodiscard]] std::vector<std::string> Tables() override;
    void ContinueNumbering() override;

private:
    class Prepared;

    Statement& Prepared(Sql sql) override;

    std::unique_ptr<SQLite::Database> m_database;
    // Declared after the database so that it is destroyed first: statements must be finalized
    // before the database they belong to closes.
    std::unordered_map<const char*, std::unique_ptr<class Prepared>> m_statements;
};

} // namespace nd::service
