#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace nd::service {

/// Cuts off a connection whose request headers have not all come within the time allowed, however slowly they
/// trickle in: a timeout for silence alone never ends a client that sends a byte now and then. A connection awaits
/// headers from its start, and again after each reply.
class HeaderDeadline {
public:
    using Clock = std::chrono::steady_clock;

    explicit HeaderDeadline(Clock::duration allowed);
    HeaderDeadline(const HeaderDeadline&) = delete;
    ~HeaderDeadline();

    /// `connection` names it until Close; its socket is shut when it is late, and must stay open until Close.
    void Open(const void* connection, int socket);
    void HeadersCame(const void* connection);
    void AwaitHeaders(const void* connection);
    void Close(const void* connection);

private:
    struct Waiting {
        int socket = -1;
        std::optional<Clock::time_point> since;
    };

    void CutOffTheLate();

    const Clock::duration m_allowed;
    std::mutex m_lock;
    std::condition_variable m_stopping;
    bool m_stopped = false;
    std::unordered_map<const void*, Waiting> m_connections;
    std::thread m_watching;
};

} // namespace nd::service
