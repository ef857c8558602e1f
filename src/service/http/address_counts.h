#pragma once

#include <sys/socket.h>

#include <mutex>
#include <string>
#include <unordered_map>

namespace nd::service {

/// How many connections each address holds, so that no one host can take them all. An IPv6 address counts by its
/// first 64 bits, the block that one host is usually given whole.
class AddressCounts {
public:
    /// 0 sets no cap.
    explicit AddressCounts(int most) : m_most(most) {}

    /// Counts one more connection from the address, unless it holds the most already.
    bool TryAdd(const sockaddr* address);
    void Remove(const sockaddr* address);

    /// The address as text, an IPv6 one as its /64 block: what the counts and the service's limits go by.
    static std::string Key(const sockaddr* address);

private:
    const int m_most;
    std::mutex m_lock;
    std::unordered_map<std::string, int> m_counts;
};

} // namespace nd::service
