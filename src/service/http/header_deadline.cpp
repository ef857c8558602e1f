#include "service/http/header_deadline.h"

#include <sys/socket.h>

#include <algorithm>

namespace nd::service {

HeaderDeadline::HeaderDeadline(Clock::duration allowed)
    : m_allowed(allowed), m_watching(&HeaderDeadline::CutOffTheLate, this) {}

HeaderDeadline::~HeaderDeadline() {
    {
        const std::lock_guard guard{m_lock};
        m_stopped = true;
    }
    m_stopping.notify_all();
    m_watching.join();
}

void HeaderDeadline::Open(const void* connection, int socket) {
    const std::lock_guard guard{m_lock};
    m_connections[connection] = {socket, Clock::now()};
}

void HeaderDeadline::HeadersCame(const void* connection) {
    const std::lock_guard guard{m_lock};
    if (const auto found = m_connections.find(connection); found != m_connections.end()) found->second.since.reset();
}

void HeaderDeadline::AwaitHeaders(const void* connection) {
    const std::lock_guard guard{m_lock};
    if (const auto found = m_connections.find(connection); found != m_connections.end()) {
        found->second.since = Clock::now();
    }
}

void HeaderDeadline::Close(const void* connection) {
    const std::lock_guard guard{m_lock};
    m_connections.erase(connection);
}

void HeaderDeadline::CutOffTheLate() {
    // Looking a few times within the time allowed cuts a connection off at most a quarter of it late.
    const Clock::duration period =
        std::clamp<Clock::duration>(m_allowed / 4, std::chrono::milliseconds(50), std::chrono::seconds(1));
    std::unique_lock lock{m_lock};
    while (!m_stopping.wait_for(lock, period, [this] { return m_stopped; })) {
        const Clock::time_point late = Clock::now() - m_allowed;
        for (auto& [connection, waiting] : m_connections) {
            if (!waiting.since || *waiting.since > late) continue;
            // Its own thread sees the end of the stream and closes it; the socket stays ours to shut until Close.
            shutdown(waiting.socket, SHUT_RDWR);
            waiting.since.reset();
        }
    }
}

} // namespace nd::service
