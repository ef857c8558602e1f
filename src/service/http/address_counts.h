#pragma once

#include <sys/socket.h>

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace nd::service {

/// How many connections each address holds, so that no one host can take them all. An IPv6 address counts by its
/// first 64 bits, the block that one host is usually given whole.
class AddressCounts {
public:
    /// 0 sets no cap. The `proxy`, which speaks for many, is not counted: it is its one address as Text gives it,
    /// not its block, since its neighbours speak only for themselves.
    explicit AddressCounts(int most, std::string proxy = {}) : m_most(most), m_proxy(std::move(proxy)) {}

    /// Counts one more connection from the address, unless it holds the most already.
    bool TryAdd(const sockaddr* address);
    void Remove(const sockaddr* address);
    [[nodiscard]] bool IsProxy(const sockaddr* address) const;

    /// The address as text in full, an IPv4 client of an IPv6 socket as its IPv4 address.
    static std::string Text(const sockaddr* address);
    /// A numeric address written as text, as Text gives it; nothing for anything else.
    static std::optional<std::string> TextOf(std::string_view text);
    /// The address as text, an IPv6 one as its /64 block: what the counts and the service's limits go by.
    static std::string Key(const sockaddr* address);
    /// The key of a numeric address written as text; nothing for anything else.
    static std::optional<std::string> KeyOf(std::string_view text);

private:
    static std::optional<sockaddr_storage> Parse(std::string_view text);

    const int m_most;
    const std::string m_proxy;
    std::mutex m_lock;
    std::unordered_map<std::string, int> m_counts;
};

} // namespace nd::service
