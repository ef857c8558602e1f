/*
 * Probes the service with a single GET, then waits in a coroutine of the caller until a response
 * arrives or the deadline passes.
 */
#include "game/backend/offline/network_reachability.h"

#include "platform/backend/service_link.h"

namespace QovGameLogic {
namespace {

std::shared_ptr<std::optional<bool>> SendPing() {
    // Shared with the response handler, so a response that comes after the time-out still has a
    // valid place to write to.
    const auto answer = std::make_shared<std::optional<bool>>();
    platform::ServiceLink::Send({.method = "GET", .path = protocol::Route::Health},
                                [answer](const protocol::Response& response) { *answer = response.Succeeded(); });
    return answer;
}

Routine TesteInternetConnection(std::function<void(bool)> callback, float timeOut) {
    co_await EndOfFrame();
    const double deadline = Time::RealNow() + timeOut;
    const auto answer = SendPing();
    while (!answer->has_value() && Time::RealNow() <= deadline) co_await NextFrame();
    // No response by the deadline counts as unreachable, just like a failed one.
    callback(answer->value_or(false));
}

} // namespace

void NetworkReachability::TestConnection(Component& caller, std::function<void(bool)> callback, float timeOut) {
    caller.StartRoutine(TesteInternetConnection(std::move(callback), timeOut));
}

} // namespace QovGameLogic
