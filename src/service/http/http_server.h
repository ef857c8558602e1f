#pragma once

#include <string>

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
};

/// The service's door to the network. A few threads wait on all connections at once, so an idle or stalled one
/// holds nobody up. It serves from its construction, and finishes the calls under way when it is destroyed.
class HttpServer {
public:
    /// Throws when it cannot listen.
    HttpServer(Service& service, HttpOptions options);
    HttpServer(const HttpServer&) = delete;
    ~HttpServer();

    [[nodiscard]] int Port() const;
    [[nodiscard]] std::string Url() const;

private:
    struct Callbacks;

    Service& m_service;
    HttpOptions m_options;
    MHD_Daemon* m_daemon = nullptr;
};

} // namespace nd::service
