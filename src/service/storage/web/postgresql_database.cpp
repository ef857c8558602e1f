#include "service/storage/postgresql/postgresql_database.h"

#include "service/storage/storage_error.h"

// The browser's built-in service keeps its records in SQLite: a page reaches no PostgreSQL server, so asking for one
// fails as an unreachable server does.

namespace nd::service {
namespace {

[[noreturn]] void Unreachable() {
    throw DatabaseUnavailable("The browser reaches no PostgreSQL server");
}

} // namespace

class PostgresqlConnection::Prepared {};

PostgresqlConnection::~PostgresqlConnection() = default;
void PostgresqlConnection::RunScript(Sql) {
    Unreachable();
}
void PostgresqlConnection::RollBack() noexcept {}
std::vector<std::string> PostgresqlConnection::Tables() {
    Unreachable();
}
void PostgresqlConnection::ContinueNumbering() {
    Unreachable();
}
Statement& PostgresqlConnection::Prepared(Sql) {
    Unreachable();
}

PostgresqlDatabase::PostgresqlDatabase(std::string address, bool syncToDisk)
    : m_address(std::move(address)), m_syncToDisk(syncToDisk) {
    Unreachable();
}

Connection& PostgresqlDatabase::Begin(Access) {
    Unreachable();
}

void PostgresqlDatabase::End(Connection&, bool) {}

} // namespace nd::service
