/*
 * Passes events and purchases to the install-attribution service. Start publishes the component in
 * Instance, makes its node persistent and starts the service with the edition's key.
 * AnalyticsController tests Instance before each use, so events sent before Start skip this
 * service.
 */
#include "game/ui/analytics/attribution_controller.h"

#include "game/app/edition/app_events_controller.h"
#include "platform/analytics/analytics.h"

namespace QovGameLogic {
namespace {

platform::AnalyticsSink& Service() {
    return platform::Analytics::Sink(platform::AnalyticsService::Attribution);
}

} // namespace

void AttributionController::Start() {
    Instance = this;
    node().name = "__AttributionController";
    node().MakePersistent();
    InitializeAttribution();
}

void AttributionController::InitializeAttribution() {
    Service().Start(AppEventsController::Settings().AttributionDevKey);
}

void AttributionController::TrackEvent(std::string_view eventName, const Json& parameters) {
    Service().Send(eventName, platform::Analytics::WithTextValues(parameters));
}

void AttributionController::TrackPurchaseEvent(std::string_view contentId, std::string_view contentType,
                                               std::string_view revenue, std::string_view currency) {
    // Goes through TrackEvent, so a purchase gets the same conversion of its values as other
    // events. The revenue stays the caller's text and is not parsed here.
    TrackEvent("af_revenue", Json::Object({{"af_content_id", contentId},
                                           {"af_content_type", contentType},
                                           {"af_revenue", revenue},
                                           {"af_currency", currency}}));
}

} // namespace QovGameLogic
