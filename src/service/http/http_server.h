#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "service/http/call_pool.h"
#include "service/http/header_deadline.h"
#include "service/http/listener.h"
#include "service/http/open_connections.h"
#include "service/http/static_files.h"

struct MHD_Daemon;

namespace nd::service {

class AccessLog;
class Service;

struct HttpOptions {
    /// A numeric IPv4 or IPv6 address.
    std::string address = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// The PEM texts of the certificate chain and its key. With them the server speaks only TLS.
    std::string certificate;
    std::string privateKey;
    AccessLog* accessLog = nullptr;
    /// How many connections one address may hold at once; 0 for no cap.
    int connectionsPerAddress = 256;
    /// The numeric address of a proxy in front, which speaks for many clients: its connections are not capped, and
    /// its calls count for the client address that it appends to X-Forwarded-For.
    std::string proxy;
    /// How long a request's headers may take to come, counted from the connection's start or the previous reply.
    std::chrono::milliseconds headerDeadline = std::chrono::seconds(30);
    /// Where given, every path outside /v1/ is a file of this folder, such as the browser edition.
    std::filesystem::path webFolder;
};

/// The service's door to the network. A few threads wait on all connections at once, so an idle or stalled one
/// holds nobody up, and each new connection goes to the thread that has the fewest. They answer a quick read
/// themselves, and hand a change or a list to a pool of threads, serving their other connections while it runs. It
/// serves from its construction, and finishes the calls under way when it is destroyed.
class HttpServer {
public:
    /// Throws when it cannot listen.
    HttpServer(Service& service, HttpOptions options);
    HttpServer(const HttpServer&) = delete;
    ~HttpServer();

    [[nodiscard]] int Port() const;
    /// How many threads serve the connections.
    [[nodiscard]] int Threads() const { return static_cast<int>(m_workers.size()); }
    [[nodiscard]] std::string Url() const;

private:
    struct Callbacks;
    /// One of the threads that watch the connections.
    struct Worker {
        Worker() = default;
        Worker(const Worker&) = delete;
        ~Worker();

        MHD_Daemon* daemon = nullptr;
    };

    void StartWorkers();
    /// Gives each new connection to a thread, until the listener stops.
    void HandOut();
    /// The first with the fewest connections, looking from the one after the last chosen.
    int LeastBusy();

    Service& m_service;
    HttpOptions m_options;
    // These two outlive the threads, which report to them until they stop.
    OpenConnections m_connections;
    HeaderDeadline m_deadline;
    Listener m_listener;
    std::optional<StaticFiles> m_files;
    std::vector<std::unique_ptr<Worker>> m_workers;
    int m_connectionsPerWorker = 0;
    int m_lastChosen = 0;
    std::thread m_handingOut;
    // These go first, so that every call that they took has given its connection back before the threads stop.
    CallPool m_changes;
    CallPool m_lists;
};

} // namespace nd::service
