/*
 * Creates and drops whole databases on a PostgreSQL server, opening a connection for one command
 * and closing it afterwards.
 */
#include "service/storage/postgresql/postgresql_admin.h"

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

#include "service/storage/storage_error.h"

namespace nd::service {

namespace {

using Link = std::unique_ptr<PGconn, decltype(&PQfinish)>;

Link Connect(const std::string& address) {
    Link link{PQconnectdb(address.c_str()), &PQfinish};
    // libpq hands back a connection object even when connecting fails; the message is read from
    // it, and `link` frees it as the exception leaves.
    if (PQstatus(link.get()) != CONNECTION_OK) throw DatabaseUnavailable(PQerrorMessage(link.get()));
    return link;
}

/// A database's name is no parameter that can be bound, so it is quoted as an identifier instead.
std::string Quoted(PGconn* link, std::string_view name) {
    // Adds the surrounding quotes and doubles those inside, so a"b becomes "a""b".
    const std::unique_ptr<char, decltype(&PQfreemem)> quoted{PQescapeIdentifier(link, name.data(), name.size()),
                                                             &PQfreemem};
    if (!quoted) throw std::runtime_error(PQerrorMessage(link));
    return quoted.get();
}

void Command(const std::string& address, std::string_view before, std::string_view name, std::string_view after) {
    const Link link = Connect(address);
    const std::string command = std::string(before) + Quoted(link.get(), name) + std::string(after);
    // Sent outside a transaction block, where PostgreSQL refuses both commands.
    const std::unique_ptr<PGresult, decltype(&PQclear)> result{PQexec(link.get(), command.c_str()), &PQclear};
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) throw std::runtime_error(PQerrorMessage(link.get()));
}

} // namespace

void CreateDatabase(const std::string& address, std::string_view name) {
    Command(address, "CREATE DATABASE ", name, "");
}

// A missing database counts as success. The address must lead to another database, as PostgreSQL
// cannot drop the one a session is using.
void DropDatabase(const std::string& address, std::string_view name) {
    Command(address, "DROP DATABASE IF EXISTS ", name, " WITH (FORCE)");
}

} // namespace nd::service
