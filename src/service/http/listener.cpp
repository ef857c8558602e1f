/*
 * Opens a listening TCP socket on a numeric address and hands accepted sockets to a caller that
 * loops on Accept. Stop, called from another thread, ends that loop through an atomic flag and a
 * shutdown, while the destructor closes the socket.
 */
#include "service/http/listener.h"

#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

namespace nd::service {

namespace {

using SocketAddress = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

// Both numeric flags keep getaddrinfo from looking up names, so "localhost" throws here instead of
// waiting on a resolver. The result frees its list when it leaves scope.
SocketAddress ParseAddress(const std::string& address, int port) {
    const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        throw std::runtime_error("Not an IP address: " + address);
    }
    return {found, freeaddrinfo};
}

/// Out of descriptors or memory, a server waits a moment for connections to close rather than spin.
bool IsShortOfResources(int error) {
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

} // namespace

Listener::Listener(const std::string& address, int port) {
    const SocketAddress parsed = ParseAddress(address, port);
    m_socket = socket(parsed->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (m_socket < 0 || bind(m_socket, parsed->ai_addr, parsed->ai_addrlen) != 0 || listen(m_socket, SOMAXCONN) != 0) {
        if (m_socket >= 0) close(m_socket);
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}: the port is taken", address, port));
    }
}

Listener::~Listener() {
    close(m_socket);
}

// Asks the system, since a request for port 0 is bound to a number that only the socket knows.
int Listener::Port() const {
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&bound), &size);
    if (bound.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(&bound)->sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in*>(&bound)->sin_port);
}

int Listener::Accept(sockaddr_storage& peer, socklen_t& peerSize) {
    while (!m_stopped) {
        // accept4 overwrites the size with the real length of the peer's address, so it is set
        // again before each try.
        peerSize = sizeof peer;
        const int connection =
            accept4(m_socket, reinterpret_cast<sockaddr*>(&peer), &peerSize, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection >= 0) return connection;
        if (IsShortOfResources(errno)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

void Listener::Stop() {
    // Set before the shutdown, so that the thread it wakes finds the flag and leaves its loop.
    m_stopped = true;
    // Wakes a thread that waits in accept.
    shutdown(m_socket, SHUT_RDWR);
}

} // namespace nd::service
