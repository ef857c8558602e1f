#include "service/storage/sqlite/sqlite_connection.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace nd::service {

namespace {

/// How long to wait for another process, such as a running backup, to let go of the file.
constexpr int BusyTimeoutMs = 5000;

} // namespace

class SqliteConnection::Prepared final : public Statement {
public:
    Prepared(SQLite::Database& database, const char* sql) : m_statement(database, sql), m_database(database) {}

    void Bind(int index, std::int64_t value) override { m_statement.bind(index, value); }
    // The view need not end in a zero byte, so the text is copied into a string first.
    void Bind(int index, std::string_view value) override { m_statement.bind(index, std::string(value)); }
    bool Step() override { return m_statement.executeStep(); }
    [[nodiscard]] std::int64_t Long(int column) const override { return m_statement.getColumn(column).getInt64(); }
    [[nodiscard]] std::string Text(int column) const override { return m_statement.getColumn(column).getString(); }
    [[nodiscard]] int Changes() const override { return m_database.getChanges(); }
    void Reset() noexcept override { m_statement.tryReset(); }

private:
    // Mutable because reading a column is not a const call in SQLiteCpp, while Long and Text are
    // const.
    mutable SQLite::Statement m_statement;
    SQLite::Database& m_database;
};

SqliteConnection::SqliteConnection(const std::string& file, bool syncToDisk)
    : m_database(std::make_unique<SQLite::Database>(
          file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX, BusyTimeoutMs)) {
    m_database->exec(syncToDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    // SQLite checks foreign keys only on connections that ask for it, so this has to run at every
    // opening.
    m_database->exec("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
}

SqliteConnection::~SqliteConnection() = default;

void SqliteConnection::RunScript(Sql script) {
    m_database->exec(script.text);
}

void SqliteConnection::RollBack() noexcept {
    // Reports failure by a return code instead of throwing, which keeps the noexcept promise when
    // no transaction is open.
    m_database->tryExec("ROLLBACK");
}

std::vector<std::string> SqliteConnection::Tables() {
    Rows rows = Query(
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%' AND name != 'migrations'"
        " ORDER BY name");
    std::vector<std::string> tables;
    while (rows.Next()) tables.push_back(rows.Text(0));
    return tables;
}

void SqliteConnection::ContinueNumbering() {
    // SQLite numbers a new row after the highest there is, and keeps the highest ever given up to date itself.
}

Statement& SqliteConnection::Prepared(Sql sql) {
    // Looked up by the text's address, not its content: the same words at two addresses are
    // prepared twice, and the text must outlive the connection unchanged.
    std::unique_ptr<class Prepared>& statement = m_statements[sql.text];
    if (!statement) statement = std::make_unique<class Prepared>(*m_database, sql.text);
    return *statement;
}

} // namespace nd::service
