#include "service/scratch_database.h"

#include <unistd.h>

#include <cstdlib>

#include "base/crypto.h"
#include "service/storage/postgresql/postgresql_admin.h"

namespace nd::service {

namespace {

/// Every server has this database to log in to while making or dropping the others.
std::string Maintenance(const std::string& server) {
    return server + "/postgres";
}

} // namespace

ScratchDatabase::ScratchDatabase() {
    const char* server = std::getenv("ND_TEST_POSTGRESQL");
    if (!server || !*server) return;
    m_server = server;
    m_name = "test_" + std::to_string(getpid()) + "_" + Crypto::RandomToken(4);
    CreateDatabase(Maintenance(m_server), m_name);
}

ScratchDatabase::~ScratchDatabase() {
    if (OnPostgresql()) DropDatabase(Maintenance(m_server), m_name);
}

ServiceOptions ScratchDatabase::In(ServiceOptions options, const std::string& file) const {
    if (OnPostgresql()) {
        options.databaseAddress = m_server + "/" + m_name;
    } else if (!file.empty()) {
        options.databaseFile = m_folder / file;
    }
    return options;
}

std::string ScratchDatabase::Flag(const std::string& file) const {
    return OnPostgresql() ? m_server + "/" + m_name : (m_folder / file).string();
}

} // namespace nd::service
