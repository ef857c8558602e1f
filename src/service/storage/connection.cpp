#include "service/storage/connection.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <utility>

namespace nd::service {

namespace {

/// How long to wait for another process, such as a running backup, to let go of the file.
constexpr int BusyTimeoutMs = 5000;

} // namespace

Rows::Rows(Rows&& other) noexcept : m_statement(std::exchange(other.m_statement, nullptr)), m_bound(other.m_bound) {}

Rows::~Rows() {
    if (m_statement) m_statement->tryReset();
}

void Rows::Bind(std::int64_t value) {
    m_statement->bind(++m_bound, value);
}

void Rows::Bind(std::string_view value) {
    m_statement->bind(++m_bound, std::string(value));
}

bool Rows::Next() {
    return m_statement->executeStep();
}

std::int64_t Rows::Long(int column) const {
    return m_statement->getColumn(column).getInt64();
}

int Rows::Int(int column) const {
    return m_statement->getColumn(column).getInt();
}

std::string Rows::Text(int column) const {
    return m_statement->getColumn(column).getString();
}

Connection::Connection(const std::string& file, bool syncToDisk)
    : m_database(std::make_unique<SQLite::Database>(
          file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX, BusyTimeoutMs)) {
    m_database->exec(syncToDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    m_database->exec("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
}

Connection::~Connection() = default;

void Connection::RunScript(Sql script) {
    m_database->exec(script.text);
}

std::int64_t Connection::LastInsertedRow() const {
    return m_database->getLastInsertRowid();
}

void Connection::RollBack() noexcept {
    m_database->tryExec("ROLLBACK");
}

int Connection::Changes() const {
    return m_database->getChanges();
}

SQLite::Statement& Connection::Prepared(Sql sql) {
    std::unique_ptr<SQLite::Statement>& statement = m_statements[sql.text];
    if (!statement) statement = std::make_unique<SQLite::Statement>(*m_database, sql.text);
    return *statement;
}

} // namespace nd::service
