#include "service/http/http_server.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "base/text.h"
#include "service/frame/service_error.h"
#include "service/http/access_log.h"
#include "service/routes/router.h"
#include "service/service.h"

namespace nd::service {

namespace {

/// Longer than the game's ten seconds between health checks, so that a playing client keeps its connection.
constexpr unsigned IdleSeconds = 30;
constexpr rlim_t MostConnections = 20000;
/// Descriptors left over for the database, the logs and the threads' own use.
constexpr rlim_t ReservedDescriptors = 128;
constexpr const char* TlsVersions = "NORMAL:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2";
/// Past this the rest of an oversized body is no longer waited for, and the connection is dropped unanswered.
constexpr std::size_t LargestDrainedBody = 64 * protocol::LargestRequestBody;

struct Exchange {
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::string body;
    std::size_t received = 0;
    /// Given by the call's thread, before it lets the connection be served again.
    std::optional<protocol::Response> reply;

    /// Keeps one byte more than is allowed, which is all that the service needs to refuse the body.
    void Receive(std::string_view part) {
        body += part.substr(0, protocol::LargestRequestBody + 1 - body.size());
        received += part.size();
    }

    [[nodiscard]] double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    }
};

std::string BearerTicket(MHD_Connection* connection) {
    constexpr std::string_view Scheme = "Bearer ";
    const char* header = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_AUTHORIZATION);
    if (!header || strncasecmp(header, Scheme.data(), Scheme.size()) != 0) return {};
    return header + Scheme.size();
}

/// Two lengths that disagree leave the end of the body for each reader to choose: a proxy in front that took the
/// other one would see a second request smuggled inside this one's body.
bool HasConflictingLengths(MHD_Connection* connection) {
    struct Lengths {
        std::string first;
        bool conflicting = false;
    } lengths;
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* found, MHD_ValueKind, const char* key, const char* value) {
            auto& lengths = *static_cast<Lengths*>(found);
            if (strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) != 0) return MHD_YES;
            if (lengths.first.empty()) lengths.first = value;
            lengths.conflicting = lengths.conflicting || lengths.first != value;
            return MHD_YES;
        },
        &lengths);
    return lengths.conflicting;
}

/// Throws for a proxy that is not a numeric address.
std::string ProxyAddress(const std::string& proxy) {
    if (proxy.empty()) return {};
    const std::optional<std::string> address = AddressCounts::TextOf(proxy);
    if (!address) throw std::runtime_error("Not an IP address: " + proxy);
    return *address;
}

/// The last X-Forwarded-For header. A proxy may add a header of its own rather than append to the client's, and
/// then the headers before its own are the client's to write.
std::string_view LastForwardedFor(MHD_Connection* connection) {
    std::string_view last;
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* found, MHD_ValueKind, const char* key, const char* value) {
            if (strcasecmp(key, "X-Forwarded-For") == 0) *static_cast<std::string_view*>(found) = value;
            return MHD_YES;
        },
        &last);
    return last;
}

/// Who made the call: the peer, or behind the proxy the last address that the proxy added, which only it can have
/// written. A call through the proxy that names nobody counts for the proxy.
std::string CallerOf(MHD_Connection* connection, const AddressCounts& addresses) {
    const sockaddr* peer = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    const std::string key = AddressCounts::Key(peer);
    if (!addresses.IsProxy(peer)) return key;
    const std::string_view chain = LastForwardedFor(connection);
    const std::size_t comma = chain.rfind(',');
    const std::string last = Trim(chain.substr(comma == std::string_view::npos ? 0 : comma + 1));
    return AddressCounts::KeyOf(last).value_or(key);
}

/// With `closing`, the connection is closed once the reply is sent.
MHD_Result Send(MHD_Connection* connection, protocol::Response& response, bool closing = false) {
    MHD_Response* reply =
        MHD_create_response_from_buffer(response.body.size(), response.body.data(), MHD_RESPMEM_MUST_COPY);
    if (!reply) return MHD_NO;
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    if (closing) MHD_add_response_header(reply, MHD_HTTP_HEADER_CONNECTION, "close");
    if (response.status == MHD_HTTP_UNAUTHORIZED) {
        MHD_add_response_header(reply, MHD_HTTP_HEADER_WWW_AUTHENTICATE, "Bearer");
    }
    const MHD_Result queued = MHD_queue_response(connection, response.status, reply);
    MHD_destroy_response(reply);
    return queued;
}

/// Answers and closes a connection that will not be served. Over TLS there is no plain answer to give.
void Refuse(int connection, bool secure, const ServiceError& reason) {
    if (!secure) {
        // What the client already sent is read first, since closing on unread bytes would discard the answer. A
        // client that keeps sending holds the door up no longer than a few reads.
        char ignored[4096];
        for (int reads = 0; reads < 16 && recv(connection, ignored, sizeof ignored, 0) > 0; ++reads) {
        }
        const protocol::Response response = reason.ToResponse();
        const std::string reply = fmt::format(
            "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nRetry-After: 10\r\n"
            "Connection: close\r\n\r\n{}",
            response.status, response.status == 503 ? "Service Unavailable" : "Too Many Requests", response.body.size(),
            response.body);
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        shutdown(connection, SHUT_WR);
    }
    close(connection);
}

const char* Header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

MHD_Result SendFile(MHD_Connection* connection, FileReply& file) {
    MHD_Response* reply = MHD_create_response_from_buffer(file.body.size(), file.body.data(), MHD_RESPMEM_MUST_COPY);
    if (!reply) return MHD_NO;
    for (const auto& [name, value] : file.headers) MHD_add_response_header(reply, name.c_str(), value.c_str());
    const MHD_Result queued = MHD_queue_response(connection, file.status, reply);
    MHD_destroy_response(reply);
    return queued;
}

/// Raises the process's limit on open files, usually 1,024, as far as is useful and allowed.
unsigned AllowManyConnections() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max(files.rlim_cur, std::min(files.rlim_max, MostConnections + ReservedDescriptors));
    setrlimit(RLIMIT_NOFILE, &files);
    return std::min(MostConnections, std::max(files.rlim_cur, 2 * ReservedDescriptors) - ReservedDescriptors);
}

unsigned WorkerCount() {
    return std::clamp(std::thread::hardware_concurrency(), 2u, 16u);
}

/// Changes mostly wait for the writer or the disk. As many as watch the connections keep the database's connections
/// as few as when those threads ran the changes themselves.
int ChangeThreads() {
    return static_cast<int>(WorkerCount());
}

/// Lists work the processor. A few threads leave it to the other calls, however many players read lists: they wait
/// for one another instead.
int ListThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 4, 2u, 8u));
}

int SocketOf(MHD_Connection* connection) {
    return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

} // namespace

struct HttpServer::Callbacks {
    /// Called once for the headers, once for each part of the body, and once more when the request is complete.
    static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                                const char*, const char* part, std::size_t* partSize, void** state) {
        HttpServer& server = *static_cast<HttpServer*>(self);
        if (!*state) {
            server.m_deadline.HeadersCame(connection);
            if (HasConflictingLengths(connection)) {
                protocol::Response refusal =
                    ServiceError(ErrorCode::InvalidRequest, "The request's Content-Length headers disagree")
                        .ToResponse();
                if (AccessLog* log = server.m_options.accessLog) log->Write(method, path, refusal.status, 0);
                return Send(connection, refusal, true);
            }
            *state = new Exchange;
            return MHD_YES;
        }
        Exchange& exchange = *static_cast<Exchange*>(*state);
        if (*partSize != 0) {
            exchange.Receive({part, *partSize});
            *partSize = 0;
            return exchange.received <= LargestDrainedBody ? MHD_YES : MHD_NO;
        }
        if (exchange.reply) return Answer(server, connection, exchange, method, path);

        if (server.m_files && !std::string_view{path}.starts_with("/v1/")) {
            FileReply file = server.m_files->Serve({method, path, Header(connection, MHD_HTTP_HEADER_ACCEPT_ENCODING),
                                                    Header(connection, MHD_HTTP_HEADER_IF_NONE_MATCH)});
            if (AccessLog* log = server.m_options.accessLog) {
                log->Write(method, path, file.status, exchange.Milliseconds());
            }
            return SendFile(connection, file);
        }
        protocol::Request request{method, path, BearerTicket(connection), std::move(exchange.body),
                                  CallerOf(connection, server.m_connections.Addresses())};
        switch (Service::KindOf(request.path)) {
            case CallKind::Change: return CallAside(server, server.m_changes, connection, exchange, std::move(request));
            case CallKind::List: return CallAside(server, server.m_lists, connection, exchange, std::move(request));
            case CallKind::QuickRead: break;
        }
        exchange.reply = server.m_service.Handle(request);
        return Answer(server, connection, exchange, method, path);
    }

    static MHD_Result Answer(HttpServer& server, MHD_Connection* connection, Exchange& exchange, const char* method,
                             const char* path) {
        if (AccessLog* log = server.m_options.accessLog) {
            log->Write(method, path, exchange.reply->status, exchange.Milliseconds());
        }
        return Send(connection, *exchange.reply);
    }

    /// Runs the call on the pool while the connection rests, and answers once it is served again. The connection
    /// rests first, since the call may end before this thread would have let go of it.
    static MHD_Result CallAside(HttpServer& server, CallPool& pool, MHD_Connection* connection, Exchange& exchange,
                                protocol::Request request) {
        MHD_suspend_connection(connection);
        const auto call = [&server, connection, &exchange, request = std::move(request)] {
            exchange.reply = server.m_service.Handle(request);
            MHD_resume_connection(connection);
        };
        // While the server stops, the pool takes no more, and the call runs here.
        if (!pool.TryRun(call)) call();
        return MHD_YES;
    }

    static void OnFinished(void* self, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
        delete static_cast<Exchange*>(*state);
        *state = nullptr;
        static_cast<HttpServer*>(self)->m_deadline.AwaitHeaders(connection);
    }

    /// Told before the connection's socket is closed.
    static void OnConnection(void* self, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
        HttpServer& server = *static_cast<HttpServer*>(self);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            server.m_deadline.Open(connection, SocketOf(connection));
            return;
        }
        server.m_deadline.Close(connection);
        server.m_connections.Close(SocketOf(connection));
    }
};

HttpServer::HttpServer(Service& service, HttpOptions options)
    : m_service(service),
      m_options(std::move(options)),
      m_connections(static_cast<int>(WorkerCount()), m_options.connectionsPerAddress, ProxyAddress(m_options.proxy)),
      m_deadline(m_options.headerDeadline),
      m_listener(m_options.address, m_options.port),
      m_changes(ChangeThreads()),
      m_lists(ListThreads()) {
    if (!m_options.webFolder.empty()) m_files.emplace(m_options.webFolder);
    StartWorkers();
    m_handingOut = std::thread(&HttpServer::HandOut, this);
}

HttpServer::~HttpServer() {
    m_listener.Stop();
    m_handingOut.join();
}

HttpServer::Worker::~Worker() {
    if (daemon) MHD_stop_daemon(daemon);
}

void HttpServer::StartWorkers() {
    // The listener accepts, so the workers only serve the connections given to them.
    unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_NO_LISTEN_SOCKET | MHD_USE_ITC | MHD_ALLOW_SUSPEND_RESUME;
    m_connectionsPerWorker = static_cast<int>(std::max(1u, AllowManyConnections() / WorkerCount()));
    std::vector<MHD_OptionItem> settings{
        {MHD_OPTION_CONNECTION_LIMIT, static_cast<intptr_t>(m_connectionsPerWorker), nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, IdleSeconds, nullptr},
    };
    const bool secure = !m_options.certificate.empty();
    if (secure) {
        flags |= MHD_USE_TLS;
        settings.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, m_options.certificate.data()});
        settings.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, m_options.privateKey.data()});
        // TLS 1.0 and 1.1 have known weaknesses, and every client that can play the game speaks a later one.
        settings.push_back({MHD_OPTION_HTTPS_PRIORITIES, 0, const_cast<char*>(TlsVersions)});
    }
    settings.push_back({MHD_OPTION_END, 0, nullptr});

    for (unsigned i = 0; i < WorkerCount(); ++i) {
        Worker& worker = *m_workers.emplace_back(std::make_unique<Worker>());
        worker.daemon =
            MHD_start_daemon(flags, 0, nullptr, nullptr, &Callbacks::OnRequest, this, MHD_OPTION_NOTIFY_COMPLETED,
                             &Callbacks::OnFinished, this, MHD_OPTION_NOTIFY_CONNECTION, &Callbacks::OnConnection, this,
                             MHD_OPTION_ARRAY, settings.data(), MHD_OPTION_END);
        if (!worker.daemon) {
            throw std::runtime_error(fmt::format("Cannot serve on {} port {}{}", m_options.address, Port(),
                                                 secure ? ": the certificate or key is unusable" : ""));
        }
    }
}

void HttpServer::HandOut() {
    sockaddr_storage peer{};
    socklen_t peerSize = 0;
    const bool secure = !m_options.certificate.empty();
    const ServiceError full{ErrorCode::Unavailable, "The server has no room for another connection; try again soon"};
    const ServiceError crowded{ErrorCode::TooFast, "Your address holds as many connections as it may"};
    for (int connection; (connection = m_listener.Accept(peer, peerSize)) >= 0;) {
        const auto* address = reinterpret_cast<const sockaddr*>(&peer);
        if (!m_connections.TryAdmit(connection, address)) {
            Refuse(connection, secure, crowded);
            continue;
        }
        const int chosen = LeastBusy();
        // The library must never be handed a connection beyond its limit: a thread that refuses one there keeps a
        // lock and waits for it for ever. A connection is counted before the thread knows of it, so the count here
        // is never short of the thread's own.
        if (m_connections.OnThread(chosen) >= m_connectionsPerWorker) {
            m_connections.Close(connection);
            Refuse(connection, secure, full);
            continue;
        }
        m_connections.Assign(connection, chosen);
        // The library closes the connection itself when it cannot take it.
        if (MHD_add_connection(m_workers[chosen]->daemon, connection, address, peerSize) != MHD_YES) {
            m_connections.Close(connection);
        }
    }
}

int HttpServer::LeastBusy() {
    const int count = static_cast<int>(m_workers.size());
    int chosen = (m_lastChosen + 1) % count;
    for (int step = 2; step <= count; ++step) {
        const int next = (m_lastChosen + step) % count;
        if (m_connections.OnThread(next) < m_connections.OnThread(chosen)) chosen = next;
    }
    m_lastChosen = chosen;
    return chosen;
}

int HttpServer::Port() const {
    return m_listener.Port();
}

std::string HttpServer::Url() const {
    const bool isIpv6 = m_options.address.find(':') != std::string::npos;
    return fmt::format("{}://{}:{}", m_options.certificate.empty() ? "http" : "https",
                       isIpv6 ? "[" + m_options.address + "]" : m_options.address, Port());
}

} // namespace nd::service
