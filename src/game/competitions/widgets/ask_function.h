#pragma once

#include "game/prelude.h"

#include "game/backend/backend_controller.h"
#include "game/backend/client/reply_handling.h"

namespace QovGameLogic {

/// Runs a server function behind the input lock. Exactly one callback runs: `onFailure` after an error, a time-out, or
/// a result that is null or of another shape.
template <class Reply, class Function>
void AskFunction(const Function& function, const typename Function::Argument& argument,
                 std::function<void(const Reply&)> onReply, Action onFailure = {}) {
    const auto read = [onReply = std::move(onReply), onFailure](const Json& result) {
        const std::optional<Reply> reply = TryFromJson<Reply>(result);
        reply ? Answer(onReply, *reply) : Answer(onFailure);
    };
    BackendController::Call(function, read, argument, true, [onFailure](const auto&) { Answer(onFailure); });
}

} // namespace QovGameLogic
