/*
 * Passes the social network's app events to its analytics sink. CustomPurchase goes through
 * CustomEvent, so one check of the flag that ActivateApp sets covers purchases too.
 */
#include "game/competitions/social/social_network_controller.h"

#include "platform/analytics/analytics.h"

namespace QovGameLogic {

namespace {

bool initialised = false;
const StartState initialisedAtStart{initialised};

platform::AnalyticsSink& AppEvents() {
    return platform::Analytics::Sink(platform::AnalyticsService::SocialNetwork);
}

} // namespace

void SocialNetworkController::ActivateApp() {
    initialised = true;
    AppEvents().Send("activateApp", Json::Object());
}

void SocialNetworkController::CustomEvent(std::string_view name, std::optional<float> valueToSum,
                                          const Json& parameters) {
    if (!initialised) return;
    // Works on a copy, since the caller's parameters are const; a purchase of 4.5 adds valueToSum
    // 4.5 to its three text fields, and an event without a sum adds nothing.
    Json data = parameters;
    if (valueToSum) data.Set("valueToSum", *valueToSum);
    AppEvents().Send(name, data);
}

void SocialNetworkController::CustomPurchase(float amount, std::string_view currency, std::string_view itemType,
                                             std::string_view itemID) {
    CustomEvent("purchase", amount, Json::Object({{"currency", currency}, {"ItemId", itemID}, {"ItemType", itemType}}));
}

} // namespace QovGameLogic
