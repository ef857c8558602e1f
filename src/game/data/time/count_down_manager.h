#pragma once

#include "game/prelude.h"

#include <string>
#include <vector>

#include "base/date_time.h"

namespace QovGameLogic {

/// Countdowns to a date, their texts, and the list of preferences that the daily reset deletes. The ServerClock gives
/// the service's time that they count from.
class CountDownManager {
public:
    struct CountDownInfo {
        bool IsPassed = false;
        /// The time left; negative once the date has passed.
        TimeSpan Diff;
        DateTime ServerDate;
        DateTime PlayerDate;
    };
    using InfoCallback = std::function<void(const CountDownInfo&)>;

    /// The preference that holds the reset list.
    static constexpr const char* REMOVE_LIST = "rlcdm";
    /// Raised with each key that joins the reset list.
    static inline Event<const std::string&> OnAddCallback;
    static inline const StartState OnAddCallbackAtStart{OnAddCallback};

    static void GetTimeDiff(const InfoCallback& callback, DateTime serverDate, DateTime userDate);
    [[nodiscard]] static bool IsTimePassed(DateTime dateOne, DateTime dateTwo) { return dateOne > dateTwo; }
    /// From the service's milliseconds since 1970.
    [[nodiscard]] static DateTime ConvertLongToDate(std::int64_t timeStamp);

    /// "02:03:04", dropping the days.
    [[nodiscard]] static std::string FormatDate(TimeSpan span);
    /// "03:04"
    [[nodiscard]] static std::string FormatDateJustMinSecond(TimeSpan span);
    /// "26:03:04"
    [[nodiscard]] static std::string FormatDateWithToTalHours(TimeSpan span);
    /// "02h 03m 04s", dropping the days.
    [[nodiscard]] static std::string FormatDateWithLetters(TimeSpan span);
    /// "01d 02h 03m 04s"
    [[nodiscard]] static std::string FormatDateWithFullLetters(TimeSpan span);
    /// "01d 02h "
    [[nodiscard]] static std::string FormatDateWithDayHourLetters(TimeSpan span);

    static void AddToRemove(const std::string& key);
    static void RemoveKey(const std::string& key);
    [[nodiscard]] static std::vector<std::string> GetKeyList();
    /// Deletes every listed preference. The list itself stays.
    static void RemoveAll();
    [[nodiscard]] static bool IsThisBlocked(const std::string& key);
};

} // namespace QovGameLogic
