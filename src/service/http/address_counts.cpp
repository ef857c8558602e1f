#include "service/http/address_counts.h"

#include <netinet/in.h>

namespace nd::service {

std::string AddressCounts::Key(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
        return {reinterpret_cast<const char*>(&ipv4), sizeof ipv4};
    }
    const in6_addr& ipv6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    // An IPv4 client of an IPv6 socket counts as itself.
    if (IN6_IS_ADDR_V4MAPPED(&ipv6)) return {reinterpret_cast<const char*>(ipv6.s6_addr) + 12, 4};
    return {reinterpret_cast<const char*>(ipv6.s6_addr), 8};
}

bool AddressCounts::TryAdd(const sockaddr* address) {
    if (m_most == 0) return true;
    const std::lock_guard guard{m_lock};
    int& count = m_counts[Key(address)];
    if (count >= m_most) return false;
    ++count;
    return true;
}

void AddressCounts::Remove(const sockaddr* address) {
    if (m_most == 0) return;
    const std::lock_guard guard{m_lock};
    const auto found = m_counts.find(Key(address));
    if (found != m_counts.end() && --found->second <= 0) m_counts.erase(found);
}

} // namespace nd::service
