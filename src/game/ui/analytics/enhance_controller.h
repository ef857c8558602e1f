#pragma once

#include "game/prelude.h"

#include "base/json.h"

namespace QovGameLogic {

/// The prompts that concern the app rather than the game: consent and rating.
struct EnhanceController {
    /// Asks for consent where it is still missing, then runs `callback`.
    static void CallGDPR(std::function<void()> callback);
    /// Opens "RateGame" the first time that it is called from level 4 on.
    static void CallRateThisGame(int playerLevel);
    /// The place for a further analytics service; none is connected.
    static void LogEventWithParameters(std::string_view /*eventName*/, const Json& /*data*/) {}
};

} // namespace QovGameLogic
