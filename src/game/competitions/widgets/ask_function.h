#pragma once

#include "game/prelude.h"

#include "game/backend/backend_controller.h"
#include "game/backend/client/reply_handling.h"

namespace QovGameLogic {

/// Runs a server function behind the input lock. Exactly one callback runs: `onFailure` after an error, a time-out, or
/// a result that is null or of another shape than its record.
template <class Reply, class Function>
void AskFunction(const Function& function, const typename Function::Argument& argument,
                 std::function<void(const Reply&)> onReply, Action onFailure = {}) {
    using Read = typename Function::Reply;
    const auto fail = [onFailure](const auto&) { Answer(onFailure); };
    if constexpr (std::is_same_v<Read, Json>) {
        const auto read = [onReply = std::move(onReply), onFailure](const Json& result) {
            const std::optional<Reply> reply = TryFromJson<Reply>(result);
            reply ? Answer(onReply, *reply) : Answer(onFailure);
        };
        BackendController::Call(function, read, argument, true, fail);
    } else {
        static_assert(std::is_same_v<Reply, Read>, "The reply is read into its function's record");
        const auto read = [onReply = std::move(onReply), onFailure](const Read* reply) {
            reply ? Answer(onReply, *reply) : Answer(onFailure);
        };
        BackendController::Call(function, read, argument, true, fail);
    }
}

} // namespace QovGameLogic
