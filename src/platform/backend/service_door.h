#pragma once

#include <functional>

#include "protocol/wire.h"

namespace nd::platform {

/// The status of a response that never came.
constexpr int NoAnswer = 0;

/// One way of reaching the service. Requests are handled off the main thread, in the order they were sent.
class ServiceDoor {
public:
    /// It may be copied and dropped on another thread, so it must hold no handles.
    using Receiver = std::function<void(const protocol::Response&)>;

    virtual ~ServiceDoor() = default;
    /// The receiver runs on the main thread, through the mailbox.
    virtual void Send(protocol::Request request, Receiver receiver) = 0;
    /// Blocks until every reply is in the mailbox.
    virtual void WaitUntilIdle() = 0;
    /// Blocks for one reply.
    virtual protocol::Response Exchange(const protocol::Request& request) = 0;
};

/// An error reply for a request that did not reach the service or got nothing back.
[[nodiscard]] protocol::Response Unanswered(std::string reason);

} // namespace nd::platform
