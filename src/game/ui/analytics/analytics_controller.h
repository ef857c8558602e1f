#pragma once

#include "game/prelude.h"

#include <string>
#include <vector>

#include "base/enum.h"
#include "base/json.h"

namespace QovGameLogic {

/// An event's values in order: `{{"source", "menu"}, {"level", 3}}`. Pass an enumeration by its EnumName. Null values
/// are not sent.
using AnalyticsData = std::vector<JsonMember>;

/// The one door through which the game reports what the player does. Each event goes to every analytics service; one
/// that fails stops neither the others nor the caller. The edition can switch it off.
class AnalyticsController {
public:
    ND_MEMBER_ENUM(GAProgressionStatus, Undefined, Start, Complete, Fail);
    ND_MEMBER_ENUM(GAResourceFlowType, Undefined, Source, Sink);

    struct EventStruct {
        std::string EventName;
        AnalyticsData Data;
    };

    /// Writes every event to the log as well.
    static inline bool IsTesting = true;
    static inline const StartState IsTestingAtStart{IsTesting};
    /// The mobile analytics service is skipped until start-up has found it available.
    static inline bool MobileServiceReady = false;
    static inline const StartState MobileServiceReadyAtStart{MobileServiceReady};

    static void Init();
    static void Pause(bool pauseStatus);

    /// `needPlayerLogInfo` adds the player's ids, level, balances and screen.
    static void CustomEvent(std::string_view eventType, std::string_view eventName, AnalyticsData eventObjects = {},
                            bool needPlayerLogInfo = false);
    static void CustomBusinessEvent(std::string_view eventName, std::string_view eventType,
                                    AnalyticsData eventObjects = {});
    /// A step of the first launch. `order` documents its place at the call and is not sent.
    static void OnBoardEvent(std::string_view eventName, std::string_view order, std::string_view level = "-1");
    static void BusinessEvent(std::string_view currency, int ammount, std::string_view itemType,
                              std::string_view itemID, std::string_view cartType, bool needPlayerLogInfo);
    /// `flow` is "earned" or "spend". `ammount` is not sent.
    static void ResourceEvent(std::string_view flow, std::string_view currency, int cost, std::string_view itemType,
                              std::string_view itemID, int ammount, bool needPlayerLogInfo);
    /// `ce` is "world:level:phase".
    static void ProgressionEvent(GAProgressionStatus progression, std::string_view ce, int val, bool needPlayerLogInfo);
    static void Transation(std::string_view itemID, int ammount, std::string_view currency);

    /// A real-money purchase, for the services that track revenue. Sent even when analytics are switched off.
    static void BusinessEvent(std::string_view currency, std::string_view ammount, std::string_view itemType,
                              std::string_view itemID);
    /// Sends the entries as they are, one a frame, even when analytics are switched off.
    static void CallManyAnalytics(std::vector<EventStruct> eventsData);
};

} // namespace QovGameLogic
