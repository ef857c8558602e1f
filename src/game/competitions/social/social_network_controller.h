#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

// PENDING: the social network's account and sharing. These are its app events.
class SocialNetworkController {
public:
    /// Starts the network's app tracking. Until then, its events are dropped.
    static void ActivateApp();
    static void CustomEvent(std::string_view name, std::optional<float> valueToSum, const Json& parameters);
    static void CustomPurchase(float amount, std::string_view currency, std::string_view itemType,
                               std::string_view itemID);
};

} // namespace QovGameLogic
