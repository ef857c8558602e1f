/*
 * Caps how many connections one client holds, by counting them in a map under a text key made from
 * the socket address. TryAdd and Remove find the count through Key, which shortens IPv6 to its
 * block, while IsProxy compares the full form from Text. TextOf and KeyOf bring written addresses
 * to the same forms by way of Parse. Each successful TryAdd needs one Remove, or its place stays
 * taken.
 */
#include "service/http/address_counts.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>

namespace nd::service {

namespace {

bool IsIpv6(const sockaddr* address) {
    // Any family but AF_INET is read as IPv6, so callers must pass no third kind.
    return address->sa_family != AF_INET &&
           !IN6_IS_ADDR_V4MAPPED(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
}

} // namespace

std::string AddressCounts::Text(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
        return text;
    }
    const in6_addr& ipv6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    // An IPv4 client of an IPv6 socket counts as itself.
    if (IN6_IS_ADDR_V4MAPPED(&ipv6)) {
        // A mapped address holds the IPv4 one in the last 4 of its 16 bytes.
        inet_ntop(AF_INET, ipv6.s6_addr + 12, text, sizeof text);
    } else {
        inet_ntop(AF_INET6, &ipv6, text, sizeof text);
    }
    return text;
}

std::string AddressCounts::Key(const sockaddr* address) {
    if (!IsIpv6(address)) return Text(address);
    sockaddr_in6 block = *reinterpret_cast<const sockaddr_in6*>(address);
    // Zeroing bytes 8 to 15 keeps the first 64 bits, so all hosts of a block share one key.
    std::fill(block.sin6_addr.s6_addr + 8, block.sin6_addr.s6_addr + 16, 0);
    return Text(reinterpret_cast<const sockaddr*>(&block)) + "/64";
}

std::optional<sockaddr_storage> AddressCounts::Parse(std::string_view text) {
    sockaddr_storage address{};
    auto* ipv4 = reinterpret_cast<sockaddr_in*>(&address);
    auto* ipv6 = reinterpret_cast<sockaddr_in6*>(&address);
    const std::string numeric{text};
    if (inet_pton(AF_INET, numeric.c_str(), &ipv4->sin_addr) == 1) {
        ipv4->sin_family = AF_INET;
    } else if (inet_pton(AF_INET6, numeric.c_str(), &ipv6->sin6_addr) == 1) {
        ipv6->sin6_family = AF_INET6;
    } else {
        return std::nullopt;
    }
    return address;
}

std::optional<std::string> AddressCounts::TextOf(std::string_view text) {
    const std::optional<sockaddr_storage> address = Parse(text);
    if (!address) return std::nullopt;
    return Text(reinterpret_cast<const sockaddr*>(&*address));
}

std::optional<std::string> AddressCounts::KeyOf(std::string_view text) {
    const std::optional<sockaddr_storage> address = Parse(text);
    if (!address) return std::nullopt;
    return Key(reinterpret_cast<const sockaddr*>(&*address));
}

bool AddressCounts::IsProxy(const sockaddr* address) const {
    return !m_proxy.empty() && Text(address) == m_proxy;
}

bool AddressCounts::TryAdd(const sockaddr* address) {
    if (m_most == 0 || IsProxy(address)) return true;
    const std::string key = Key(address);
    const std::lock_guard guard{m_lock};
    // A new key starts at 0. With a cap of 2, two connections pass and a third is refused without
    // being counted.
    int& count = m_counts[key];
    if (count >= m_most) return false;
    ++count;
    return true;
}

void AddressCounts::Remove(const sockaddr* address) {
    if (m_most == 0 || IsProxy(address)) return;
    const std::string key = Key(address);
    const std::lock_guard guard{m_lock};
    const auto found = m_counts.find(key);
    // The entry goes with its last connection, so the map keeps no address that holds none.
    if (found != m_counts.end() && --found->second <= 0) m_counts.erase(found);
}

} // namespace nd::service
