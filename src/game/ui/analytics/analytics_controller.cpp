/*
 * Collects an event's values, adds the player's data where asked, and hands the result to the
 * analytics services in turn. CustomEvent and SendTyped check the edition's switch first and then
 * meet in CallAnalytics, which drops null values and does the sending. The purchase overload of
 * BusinessEvent talks to its services directly, and CallManyAnalytics spreads its events over
 * frames; neither looks at the switch.
 */
#include "game/ui/analytics/analytics_controller.h"

#include "base/crypto.h"
#include "base/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/run.h"
#include "game/competitions/social/social_network_controller.h"
#include "game/data/game_settings.h"
#include "game/ui/analytics/attribution_controller.h"
#include "game/ui/analytics/enhance_controller.h"
#include "platform/analytics/analytics.h"

namespace QovGameLogic {
namespace {

using platform::AnalyticsService;
using platform::Analytics::Sink;
using platform::Analytics::WithTextValues;

bool SwitchedOff() {
    return AppEventsController::Settings().DisableAnalytics;
}

/// A digest of the ticket: the same for one login, and of no use for logging in.
std::string SessionId() {
    constexpr std::size_t Digits = 16;
    return Crypto::Sha256("analytics:" + BackendController::SessionTicket).substr(0, Digits);
}

// Adds the ids and the time. In offline spectacle mode both ids are left out, as is an id that is
// still empty, so such an event may carry nothing but its time stamp.
void MergeDefaultData(AnalyticsData& data) {
    if (!AppEventsController::OfflineSpectacleMode()) {
        if (!BackendController::BackendId.empty()) data.push_back({"userID", BackendController::BackendId});
        if (!BackendController::SessionTicket.empty()) data.push_back({"sessionID", SessionId()});
    }
    data.push_back({"timeStamp", static_cast<float>(Time::RealNow())});
}

void MergeCompleteData(AnalyticsData& data) {
    MergeDefaultData(data);
    // Level 0 stands for a user who is not loaded yet, so an event can be sent that early.
    data.insert(data.end(), {{"userLevel", GameSettings::user ? GameSettings::user->level() : 0},
                             {"userCoins", GameSettings::coins},
                             {"userGems", GameSettings::gems},
                             {"userPaying", GameSettings::RemovedAds},
                             {"screenID", Scenes::Active().Name()}});
}

// An exception from one service is logged and ends here, so the sends that follow in the caller
// still run.
void Isolated(const std::function<void()>& send) {
    try {
        send();
    } catch (const std::exception& failure) {
        Log::Warn(Format("An analytics service failed: {}", failure.what()));
    }
}

void CallAnalytics(std::string_view name, const AnalyticsData& data) {
    Json values = Json::Object();
    for (const auto& [key, value] : data) {
        // Removes the key altogether for each service: OnBoardEvent with the level "-1" makes a
        // null, and its event goes out without a "level".
        if (!value.IsNull()) values.Set(key, value);
    }
    if (AnalyticsController::IsTesting) Log::Info(Format("Analytics: {} {}", name, values.Dump()));

    Isolated([&] {
        const bool taken = Sink(AnalyticsService::Engine).Send(name, values);
        if (AnalyticsController::IsTesting) Log::Info(taken ? "Analytics result: Ok" : "Analytics result: Refused");
    });
    if (AttributionController::Instance) Isolated([&] { AttributionController::Instance->TrackEvent(name, values); });
    Isolated([&] { SocialNetworkController::CustomEvent(name, std::nullopt, values); });
    EnhanceController::LogEventWithParameters(name, values);
    if (AnalyticsController::MobileServiceReady) {
        Isolated([&] { Sink(AnalyticsService::Mobile).Send(name, WithTextValues(values)); });
    }
}

/// Sends an event of fixed shape, its own values after the player's.
void SendTyped(std::string_view name, bool needPlayerLogInfo, const AnalyticsData& values) {
    if (SwitchedOff()) return;
    AnalyticsData data;
    if (needPlayerLogInfo) MergeCompleteData(data);
    data.insert(data.end(), values.begin(), values.end());
    CallAnalytics(name, data);
}

// Ignores case: "Earned" gives Source and "SPEND" gives Sink, while an unknown word gives
// Undefined, and the event is still sent.
AnalyticsController::GAResourceFlowType FlowType(std::string_view flow) {
    using enum AnalyticsController::GAResourceFlowType;
    const std::string word = ToLower(flow);
    if (word == "earned" || word == "source") return Source;
    // Sink is the enumerator here. The using enum above hides the platform function of the same
    // name inside this function.
    return word == "spend" || word == "sink" ? Sink : Undefined;
}

// Takes the events by value because the routine outlives the call that started it: its own copy
// must last through each wait. Three events go out over three frames, the work of sending spread
// among them.
Routine SendOneEachFrame(std::vector<AnalyticsController::EventStruct> events) {
    for (const AnalyticsController::EventStruct& event : events) {
        CallAnalytics(event.EventName, event.Data);
        co_await NextFrame();
    }
}

} // namespace

void AnalyticsController::Init() {
    if (!SwitchedOff()) SocialNetworkController::ActivateApp();
}

void AnalyticsController::Pause(bool pauseStatus) {
    // Coming back from a pause activates the app again with the social network; going into one
    // does nothing.
    if (!pauseStatus) Init();
}

void AnalyticsController::CustomEvent(std::string_view eventType, std::string_view eventName,
                                      AnalyticsData eventObjects, bool needPlayerLogInfo) {
    if (SwitchedOff()) return;
    if (needPlayerLogInfo) MergeCompleteData(eventObjects);
    // Added after the switch has been checked and the player's data merged, so it comes last in
    // the list.
    eventObjects.push_back({"eventType", eventType});
    CallAnalytics(eventName, eventObjects);
}

void AnalyticsController::CustomBusinessEvent(std::string_view eventName, std::string_view eventType,
                                              AnalyticsData eventObjects) {
    // Adds the ids and the time but not the level, balances or screen. The call below passes
    // false, since MergeCompleteData would add the ids and the time a second time. It also swaps
    // the first two arguments, as CustomEvent takes the type before the name.
    MergeDefaultData(eventObjects);
    CustomEvent(eventType, eventName, std::move(eventObjects), false);
}

void AnalyticsController::OnBoardEvent(std::string_view eventName, std::string_view /*order*/, std::string_view level) {
    SendTyped(eventName, false, {{"level", level == "-1" ? Json() : Json(level)}});
}

void AnalyticsController::BusinessEvent(std::string_view currency, int ammount, std::string_view itemType,
                                        std::string_view itemID, std::string_view cartType, bool needPlayerLogInfo) {
    SendTyped("Business", needPlayerLogInfo,
              {{"currency", currency},
               {"ammount", ammount},
               {"itemType", itemType},
               {"itemID", itemID},
               {"cartType", cartType}});
}

void AnalyticsController::ResourceEvent(std::string_view flow, std::string_view currency, int cost,
                                        std::string_view itemType, std::string_view itemID, int /*ammount*/,
                                        bool needPlayerLogInfo) {
    SendTyped("Resources", needPlayerLogInfo,
              {{"flowType", EnumName(FlowType(flow))},
               {"currency", currency},
               {"cost", cost},
               {"itemType", itemType},
               {"itemID", itemID}});
}

void AnalyticsController::ProgressionEvent(GAProgressionStatus progression, std::string_view ce, int val,
                                           bool needPlayerLogInfo) {
    std::vector<std::string> place = Split(ce, ':');
    // Makes the three reads below valid for any input: "forest:3" gives the world "forest", the
    // level "3" and an empty phase, and parts after the third are cut off.
    place.resize(3);
    SendTyped("Progression", needPlayerLogInfo,
              {{"progressionStatus", EnumName(progression)},
               {"world", place[0]},
               {"level", place[1]},
               {"phase", place[2]},
               {"value", val}});
}

// Goes to the engine's service alone, without the player's data.
void AnalyticsController::Transation(std::string_view itemID, int ammount, std::string_view currency) {
    if (SwitchedOff()) return;
    const Json data =
        Json::Object({{"itemID", itemID}, {"amount", static_cast<double>(ammount)}, {"currency", currency}});
    // Stays false both when the service refuses the event and when it throws, so either case
    // reaches the error log.
    bool taken = false;
    Isolated([&] { taken = Sink(AnalyticsService::Engine).Send("transaction", data); });
    if (!taken) Log::Error(Format("The transaction of {} was not reported", itemID));
}

void AnalyticsController::BusinessEvent(std::string_view currency, std::string_view ammount, std::string_view itemType,
                                        std::string_view itemID) {
    if (AttributionController::Instance) {
        Isolated([&] { AttributionController::Instance->TrackPurchaseEvent(itemID, itemType, ammount, currency); });
    }
    // The social network and the mobile service get a number, and text that doesn't parse becomes
    // 0 for them. Attribution has already been given the text as it came.
    const float amount = ParseFloat(ammount).value_or(0);
    Isolated([&] { SocialNetworkController::CustomPurchase(amount, currency, itemType, itemID); });
    if (!MobileServiceReady) return;
    const Json purchase = Json::Object({{"value", amount}, {"currency", currency}});
    Isolated([&] { Sink(AnalyticsService::Mobile).Send("ecommerce_purchase", purchase); });
}

void AnalyticsController::CallManyAnalytics(std::vector<EventStruct> eventsData) {
    Run::Coroutine(SendOneEachFrame(std::move(eventsData)));
}

} // namespace QovGameLogic
