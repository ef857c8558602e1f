#pragma once

#include "game/prelude.h"

#include "game/backend/records.h"

namespace QovGameLogic {

/// How the service answered a purchase with coins or gems: each failure has an answer of its own for the player.
enum class PurchaseOutcome {
    Bought,
    /// The balance that the service holds is below the price.
    TooLittleMoney,
    /// The service sells it at another price now than the one shown.
    StalePrice,
    /// No answer came: the link is down or the request timed out.
    LinkLost,
    /// Any other refusal.
    Refused,
};

[[nodiscard]] PurchaseOutcome OutcomeOf(const ErrorReply& error);

} // namespace QovGameLogic
