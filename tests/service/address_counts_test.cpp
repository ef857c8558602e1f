/*
 * Tests how connections are counted per host, first in AddressCounts alone and then in
 * OpenConnections, which also follows socket numbers and threads. Addresses are built from text in
 * the form that the socket calls use, and real sockets serve where the reuse of a number matters.
 * The limits are set to one connection per host, so a second admission shows at once whether two
 * addresses count as the same host.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "service/http/address_counts.h"
#include "service/http/open_connections.h"

namespace nd::service {
namespace {

/// A numeric IPv4 or IPv6 address, as the listener gives it.
sockaddr_storage Address(const char* text) {
    // Zeroed, so whatever is not set below, such as the port, is 0.
    sockaddr_storage address{};
    auto* ipv6 = reinterpret_cast<sockaddr_in6*>(&address);
    if (inet_pton(AF_INET6, text, &ipv6->sin6_addr) == 1) {
        ipv6->sin6_family = AF_INET6;
    } else {
        auto* ipv4 = reinterpret_cast<sockaddr_in*>(&address);
        ipv4->sin_family = AF_INET;
        inet_pton(AF_INET, text, &ipv4->sin_addr);
    }
    return address;
}

TEST(AddressCounts, OneHostCountsOnceHoweverItsAddressIsWrittenOrVaried) {
    // Each pair is one host; the second of each is refused, since the first holds the one connection allowed.
    const std::pair<const char*, const char*> sameHost[] = {
        {"192.0.2.7", "::ffff:192.0.2.7"},
        {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff"},
    };
    AddressCounts counts{1};
    for (const auto& [first, second] : sameHost) {
        const sockaddr_storage one = Address(first), other = Address(second);
        EXPECT_TRUE(counts.TryAdd(reinterpret_cast<const sockaddr*>(&one))) << first;
        EXPECT_FALSE(counts.TryAdd(reinterpret_cast<const sockaddr*>(&other))) << second;
        // Removing by the first spelling must free the place for the second, so both have to lead
        // to the same key.
        counts.Remove(reinterpret_cast<const sockaddr*>(&one));
        EXPECT_TRUE(counts.TryAdd(reinterpret_cast<const sockaddr*>(&other))) << second;
    }
    // The pairs' second addresses still hold their places here, so a neighbour can get in only as
    // a host of its own. For IPv6 that means another /64: 1:3 instead of 1:2.
    for (const char* neighbour : {"192.0.2.8", "2001:db8:1:3::1"}) {
        const sockaddr_storage address = Address(neighbour);
        EXPECT_TRUE(counts.TryAdd(reinterpret_cast<const sockaddr*>(&address))) << neighbour;
    }
    const sockaddr_storage ipv6 = Address("2001:db8:1:2::1");
    EXPECT_EQ(AddressCounts::Key(reinterpret_cast<const sockaddr*>(&ipv6)), "2001:db8:1:2::/64");
}

TEST(AddressCounts, OnlyTheProxysOwnAddressGoesUncounted) {
    // Its IPv6 neighbours share its block, but each speaks only for itself.
    for (const auto& [proxy, neighbour] : {std::pair{"2001:db8::10", "2001:db8::11"}, {"192.0.2.7", "192.0.2.8"}}) {
        AddressCounts counts{1, *AddressCounts::TextOf(proxy)};
        const sockaddr_storage itself = Address(proxy), other = Address(neighbour);
        const auto* proxyAddress = reinterpret_cast<const sockaddr*>(&itself);
        const auto* neighbourAddress = reinterpret_cast<const sockaddr*>(&other);
        EXPECT_TRUE(counts.IsProxy(proxyAddress)) << proxy;
        EXPECT_FALSE(counts.IsProxy(neighbourAddress)) << neighbour;
        // The limit is one, so two admissions in a row show that the proxy is not counted.
        EXPECT_TRUE(counts.TryAdd(proxyAddress) && counts.TryAdd(proxyAddress)) << proxy;
        // The IPv6 neighbour lies in the proxy's own /64 and is still held to the limit, so the
        // exemption goes by the whole address and not by the block.
        EXPECT_TRUE(counts.TryAdd(neighbourAddress)) << neighbour;
        EXPECT_FALSE(counts.TryAdd(neighbourAddress)) << neighbour;
    }
    const sockaddr_storage mapped = Address("::ffff:192.0.2.7");
    const AddressCounts ipv4Proxy{1, "192.0.2.7"};
    EXPECT_TRUE(ipv4Proxy.IsProxy(reinterpret_cast<const sockaddr*>(&mapped)));
}

TEST(OpenConnections, OneThatTheLibraryClosedUnseenIsForgottenOnceItsSocketsNumberComesAgain) {
    OpenConnections open{2, 1};
    const sockaddr_storage client = Address("192.0.2.7");
    const auto* peer = reinterpret_cast<const sockaddr*>(&client);
    const int first = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_TRUE(open.TryAdmit(first, peer));
    // Puts the connection on thread 1, whose count OnThread(1) reads.
    open.Assign(first, 1);
    const int second = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_FALSE(open.TryAdmit(second, peer));
    close(second);

    // As the library closes a connection that it failed to set up, with no word of it.
    close(first);
    // Nobody told OpenConnections of the closing, so the stale entry still counts.
    EXPECT_EQ(open.OnThread(1), 1);
    const int next = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(next, first) << "The system gave the new socket another number than the lowest free one";
    // A known number offered again means that its old connection is gone. Its entry must give up
    // both the host's only place and its count on thread 1 before the new one is admitted.
    EXPECT_TRUE(open.TryAdmit(next, peer));
    EXPECT_EQ(open.OnThread(1), 0);

    // One whose closing is told is forgotten at once.
    open.Assign(next, 0);
    EXPECT_EQ(open.OnThread(0), 1);
    // Told before the socket is closed, so the number cannot come back while it is still listed.
    open.Close(next);
    close(next);
    EXPECT_EQ(open.OnThread(0), 0);
    const int last = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_TRUE(open.TryAdmit(last, peer));
    close(last);
}

} // namespace
} // namespace nd::service
