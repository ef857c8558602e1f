#pragma once

#include <sys/socket.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "service/http/address_counts.h"

namespace nd::service {

/// The connections that the listener has let in and that are not known to be closed, by socket: how many each address
/// holds, and how many each serving thread. The library closes a connection that it fails to set up without a word,
/// but the system gives each new socket the lowest free number, so a number that the listener gives again shows that
/// the connection which had it has ended unseen, and it is forgotten then.
class OpenConnections {
public:
    /// `perAddress` 0 sets no cap; the `proxy` is not capped (see AddressCounts).
    OpenConnections(int threads, int perAddress, std::string proxy = {});

    /// Lets in a connection fresh from the listener, unless its address holds its most already.
    bool TryAdmit(int socket, const sockaddr* peer);
    /// Counts an admitted connection for the thread that serves it from now on.
    void Assign(int socket, int thread);
    /// Forgets a connection that was refused or is closing, before its socket is closed.
    void Close(int socket);

    /// How many connections the thread serves, never fewer than it has.
    [[nodiscard]] int OnThread(int thread) const { return m_threads[thread]; }
    [[nodiscard]] const AddressCounts& Addresses() const { return m_addresses; }

private:
    struct Open {
        sockaddr_storage peer{};
        int thread = -1;
    };

    /// Under m_lock.
    void Forget(int socket);

    AddressCounts m_addresses;
    std::unique_ptr<std::atomic<int>[]> m_threads;
    std::mutex m_lock;
    std::unordered_map<int, Open> m_open;
};

} // namespace nd::service
