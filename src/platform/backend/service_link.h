#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/enum.h"
#include "protocol/wire.h"

namespace nd::platform {

struct LinkOptions {
    /// Empty for the built-in service, whose database lies in the data folder.
    std::string serverUrl;
    std::string title = "Development";
    std::optional<std::uint64_t> seed;
    /// Each request is answered before Send returns and delivered in the next frame, so that a run can be repeated.
    bool lockStep = false;
};

/// `Slow` holds each reply for up to five seconds, which also reorders them.
ND_ENUM(LinkCondition, Up, Down, Slow);

/// What a poor link does to one request.
struct Interference {
    /// Given in place of the service's answer; the service never sees the request.
    std::optional<protocol::Response> answer;
    /// Real seconds by which the reply is held back.
    double delay = 0;
};

/// The game's line to the service, built in or remote. Main thread only.
namespace ServiceLink {

using Handler = std::function<void(const protocol::Response&)>;

/// A request with no reply after this long ends as an error. It lies well above the game's own 40 s watchdog.
constexpr double DeadRequestSeconds = 60;

/// Replaces the link that was open. It closes by itself when the program quits.
void Open(const LinkOptions& options);
void Close();

/// The handler runs exactly once, in a later frame. Without an open link it gets an error reply.
void Send(protocol::Request request, Handler handler);
/// Waits for the reply, whatever the link's condition. For tools and tests: the game never blocks.
[[nodiscard]] protocol::Response Exchange(const protocol::Request& request);
/// Whether no request is waiting for its reply.
[[nodiscard]] bool IsIdle();

void SetCondition(LinkCondition condition);
/// Decides the fate of each request from now on, in place of a condition. Null ends it.
void Interfere(std::function<Interference(const protocol::Request&)> rule);

} // namespace ServiceLink
} // namespace nd::platform
