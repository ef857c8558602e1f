#pragma once

#include "game/prelude.h"

#include "game/backend/records.h"

// What the operations of BackendController and NetworkManager share.
namespace QovGameLogic {

/// Calls a callback that the caller may have left out.
template <class Callback, class... Arguments>
void Answer(const Callback& callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

[[nodiscard]] inline std::string WithDetails(const ErrorReply& error) {
    return error.message + " - " + error.details;
}

} // namespace QovGameLogic
