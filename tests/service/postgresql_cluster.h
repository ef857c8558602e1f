#pragma once

#include <string>

#include "base/files.h"

namespace nd::service {

/// A PostgreSQL server of a test's own, in a temporary folder and on a free loopback port, that the test may stop and
/// start again. It is removed along with this object. As root it runs as the postgres user.
class PostgresqlCluster {
public:
    PostgresqlCluster();
    PostgresqlCluster(const PostgresqlCluster&) = delete;
    ~PostgresqlCluster();

    /// Ends every session and shuts down; `crash` stops at once instead, leaving the server to recover at its start.
    void Stop(bool crash = false);
    void Start();

    /// The address of one of its databases.
    [[nodiscard]] std::string Address(const std::string& database = "postgres") const;

private:
    [[nodiscard]] bool Control(const std::string& arguments) const;

    Files::TemporaryFolder m_folder;
    std::string m_programs;
    std::string m_asOwner;
    int m_port = 0;
};

} // namespace nd::service
