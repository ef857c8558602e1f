/*
 * Keeps a locked map from socket number to peer and serving thread, and moves the address and
 * thread counts in step with it. A connection passes through TryAdmit, then Assign, then Close,
 * and Forget gives back what it was counted for.
 */
#include "service/http/open_connections.h"

#include <netinet/in.h>

#include <cstring>

namespace nd::service {

namespace {

sockaddr_storage CopyOf(const sockaddr* address) {
    sockaddr_storage copy{};
    std::memcpy(&copy, address, address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in));
    return copy;
}

} // namespace

OpenConnections::OpenConnections(int threads, int perAddress, std::string proxy)
    : m_addresses(perAddress, std::move(proxy)), m_threads(std::make_unique<std::atomic<int>[]>(threads)) {}

bool OpenConnections::TryAdmit(int socket, const sockaddr* peer) {
    const std::lock_guard guard{m_lock};
    // Must come before TryAdd, or the ended connection's count could get the new one refused at
    // the cap.
    Forget(socket);
    if (!m_addresses.TryAdd(peer)) return false;
    m_open[socket] = {CopyOf(peer)};
    return true;
}

void OpenConnections::Assign(int socket, int thread) {
    const std::lock_guard guard{m_lock};
    const auto found = m_open.find(socket);
    // A connection already forgotten or already counted for a thread is left alone, so a repeated
    // call cannot count it twice.
    if (found == m_open.end() || found->second.thread >= 0) return;
    found->second.thread = thread;
    ++m_threads[thread];
}

void OpenConnections::Close(int socket) {
    const std::lock_guard guard{m_lock};
    Forget(socket);
}

void OpenConnections::Forget(int socket) {
    const auto found = m_open.find(socket);
    if (found == m_open.end()) return;
    m_addresses.Remove(reinterpret_cast<const sockaddr*>(&found->second.peer));
    if (found->second.thread >= 0) --m_threads[found->second.thread];
    m_open.erase(found);
}

} // namespace nd::service
