#include "service/http/http_server.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <strings.h>
#include <sys/resource.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "service/http/access_log.h"
#include "service/service.h"

namespace nd::service {

namespace {

/// Longer than the game's ten seconds between health checks, so that a playing client keeps its connection.
constexpr unsigned IdleSeconds = 30;
constexpr rlim_t MostConnections = 20000;
/// Descriptors left over for the database, the logs and the threads' own use.
constexpr rlim_t ReservedDescriptors = 128;
/// Past this the rest of an oversized body is no longer waited for, and the connection is dropped unanswered.
constexpr std::size_t LargestDrainedBody = 64 * protocol::LargestRequestBody;

struct Exchange {
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::string body;
    std::size_t received = 0;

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

MHD_Result Send(MHD_Connection* connection, protocol::Response& response) {
    MHD_Response* reply =
        MHD_create_response_from_buffer(response.body.size(), response.body.data(), MHD_RESPMEM_MUST_COPY);
    if (!reply) return MHD_NO;
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    if (response.status == MHD_HTTP_UNAUTHORIZED) {
        MHD_add_response_header(reply, MHD_HTTP_HEADER_WWW_AUTHENTICATE, "Bearer");
    }
    const MHD_Result queued = MHD_queue_response(connection, response.status, reply);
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

using SocketAddress = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

SocketAddress ParseAddress(const HttpOptions& options) {
    const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(options.address.c_str(), std::to_string(options.port).c_str(), &hints, &found) != 0) {
        throw std::runtime_error("Not an IP address: " + options.address);
    }
    return {found, freeaddrinfo};
}

} // namespace

struct HttpServer::Callbacks {
    /// Called once for the headers, once for each part of the body, and once more when the request is complete.
    static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                                const char*, const char* part, std::size_t* partSize, void** state) {
        if (!*state) {
            *state = new Exchange;
            return MHD_YES;
        }
        Exchange& exchange = *static_cast<Exchange*>(*state);
        if (*partSize != 0) {
            exchange.Receive({part, *partSize});
            *partSize = 0;
            return exchange.received <= LargestDrainedBody ? MHD_YES : MHD_NO;
        }

        HttpServer& server = *static_cast<HttpServer*>(self);
        protocol::Response response =
            server.m_service.Handle({method, path, BearerTicket(connection), std::move(exchange.body)});
        if (AccessLog* log = server.m_options.accessLog) {
            log->Write(method, path, response.status, exchange.Milliseconds());
        }
        return Send(connection, response);
    }

    static void OnFinished(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
        delete static_cast<Exchange*>(*state);
        *state = nullptr;
    }
};

HttpServer::HttpServer(Service& service, HttpOptions options) : m_service(service), m_options(std::move(options)) {
    const SocketAddress address = ParseAddress(m_options);
    unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ITC;
    if (address->ai_family == AF_INET6) flags |= MHD_USE_IPv6;

    std::vector<MHD_OptionItem> settings{
        {MHD_OPTION_SOCK_ADDR, 0, address->ai_addr},
        {MHD_OPTION_THREAD_POOL_SIZE, std::clamp(std::thread::hardware_concurrency(), 2u, 16u), nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, AllowManyConnections(), nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, IdleSeconds, nullptr},
    };
    const bool secure = !m_options.certificate.empty();
    if (secure) {
        flags |= MHD_USE_TLS;
        settings.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, m_options.certificate.data()});
        settings.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, m_options.privateKey.data()});
    }
    settings.push_back({MHD_OPTION_END, 0, nullptr});

    m_daemon = MHD_start_daemon(flags, m_options.port, nullptr, nullptr, &Callbacks::OnRequest, this,
                                MHD_OPTION_NOTIFY_COMPLETED, &Callbacks::OnFinished, nullptr, MHD_OPTION_ARRAY,
                                settings.data(), MHD_OPTION_END);
    if (!m_daemon) {
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}: the port is taken{}", m_options.address,
                                             m_options.port, secure ? ", or the certificate or key is unusable" : ""));
    }
}

HttpServer::~HttpServer() {
    MHD_stop_daemon(m_daemon);
}

int HttpServer::Port() const {
    return MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
}

std::string HttpServer::Url() const {
    const bool isIpv6 = m_options.address.find(':') != std::string::npos;
    return fmt::format("{}://{}:{}", m_options.certificate.empty() ? "http" : "https",
                       isIpv6 ? "[" + m_options.address + "]" : m_options.address, Port());
}

} // namespace nd::service
