#pragma once

#include "base/files.h"
#include "service/service_options.h"

namespace nd::service {

/// A test's own empty database. Tests run on SQLite, or, when ND_TEST_POSTGRESQL gives the address of a PostgreSQL
/// server (postgresql://USER@HOST:PORT, with no database), each on a new database there that is dropped afterwards.
class ScratchDatabase {
public:
    ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ~ScratchDatabase();

    /// `options` with this test's database: the PostgreSQL one, else the named SQLite file, or memory with no name.
    [[nodiscard]] ServiceOptions In(ServiceOptions options, const std::string& file = {}) const;
    /// What neverdrop-server's --database takes for it.
    [[nodiscard]] std::string Flag(const std::string& file) const;
    [[nodiscard]] bool OnPostgresql() const { return !m_name.empty(); }

private:
    Files::TemporaryFolder m_folder;
    std::string m_server;
    std::string m_name;
};

} // namespace nd::service
