#pragma once

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/files.h"
#include "base/text.h"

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

namespace cluster_detail {

/// The newest installed version's programs.
inline std::string ServerPrograms() {
    std::string newest;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql")) {
        const std::string programs = entry.path() / "bin";
        if (Files::Exists(programs + "/pg_ctl") && programs > newest) newest = programs;
    }
    if (newest.empty()) throw std::runtime_error("PostgreSQL's server is not installed");
    return newest;
}

inline int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<const sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

} // namespace cluster_detail

inline PostgresqlCluster::PostgresqlCluster() : m_programs(cluster_detail::ServerPrograms()) {
    if (getuid() == 0) {
        const passwd* owner = getpwnam("postgres");
        if (!owner || chown(m_folder.Root().c_str(), owner->pw_uid, owner->pw_gid) != 0)
            throw std::runtime_error("There is no postgres user to run the server as");
        m_asOwner = "runuser -u postgres -- ";
    }
    const std::string initdb =
        Format("{}{}/initdb -D {}/data -U postgres -A trust -E UTF8 --no-sync >{}/initdb.log 2>&1", m_asOwner,
               m_programs, m_folder.Root().string(), m_folder.Root().string());
    if (std::system(initdb.c_str()) != 0) throw std::runtime_error("initdb failed");
    Start();
}

inline PostgresqlCluster::~PostgresqlCluster() {
    (void)Control("-m immediate stop");
}

inline void PostgresqlCluster::Stop(bool crash) {
    if (!Control(crash ? "-m immediate stop" : "-m fast stop")) throw std::runtime_error("The server did not stop");
}

inline void PostgresqlCluster::Start() {
    // A port found free may be taken before the server binds it; a restart keeps the port that the clients know.
    const bool first = m_port == 0;
    for (int tries = 0; tries < (first ? 5 : 1); ++tries) {
        if (first) m_port = cluster_detail::FreePort();
        const std::string options =
            Format("-w -t 30 -o \"-p {} -k {} -c listen_addresses=127.0.0.1\" start", m_port, m_folder.Root().string());
        if (Control(options)) return;
    }
    throw std::runtime_error("The server did not start");
}

inline std::string PostgresqlCluster::Address(const std::string& database) const {
    return Format("postgresql://postgres@127.0.0.1:{}/{}", m_port, database);
}

inline bool PostgresqlCluster::Control(const std::string& arguments) const {
    const std::string folder = m_folder.Root().string();
    const std::string command = Format("{}{}/pg_ctl -D {}/data -l {}/server.log {} >/dev/null 2>&1", m_asOwner,
                                       m_programs, folder, folder, arguments);
    return std::system(command.c_str()) == 0;
}

} // namespace nd::service
