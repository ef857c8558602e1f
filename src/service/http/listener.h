#pragma once

#include <sys/socket.h>

#include <atomic>
#include <string>

namespace nd::service {

/// A listening socket that leaves each new connection to its owner, so that the owner decides who serves it.
class Listener {
public:
    /// A numeric IPv4 or IPv6 address; port 0 takes any free one. Throws when it cannot listen.
    Listener(const std::string& address, int port);
    Listener(const Listener&) = delete;
    ~Listener();

    [[nodiscard]] int Port() const;
    /// Waits for the next connection and gives its socket, which does not block; -1 once Stop was called.
    int Accept(sockaddr_storage& peer, socklen_t& peerSize);
    /// Ends the waiting in Accept, now and for good. It may be called from any thread.
    void Stop();

private:
    int m_socket = -1;
    std::atomic<bool> m_stopped = false;
};

} // namespace nd::service
