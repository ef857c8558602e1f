/*
 * Compares dates, writes time spans as text, and keeps a list of preference keys to be deleted
 * together. The list is itself one preference holding a JSON array: each change reads it whole,
 * edits the copy and stores it again, so nothing is cached between calls.
 */
#include "game/data/time/count_down_manager.h"

#include "base/record.h"
#include "base/text.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

void StoreKeyList(const std::vector<std::string>& keys) {
    Preferences::SetString(CountDownManager::REMOVE_LIST, ToJson(keys).Dump());
    Preferences::Save();
}

} // namespace

void CountDownManager::GetTimeDiff(const InfoCallback& callback, DateTime serverDate, DateTime userDate) {
    // The date has passed only when the service's time is strictly later; at equal times IsPassed
    // is false and Diff is zero.
    if (callback) callback({IsTimePassed(serverDate, userDate), userDate - serverDate, serverDate, userDate});
}

DateTime CountDownManager::ConvertLongToDate(std::int64_t timeStamp) {
    return DateTime::FromUnixMilliseconds(timeStamp);
}

std::string CountDownManager::FormatDate(TimeSpan span) {
    return Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string CountDownManager::FormatDateJustMinSecond(TimeSpan span) {
    return Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
}

std::string CountDownManager::FormatDateWithToTalHours(TimeSpan span) {
    // Whole hours come from the ticks, because Hours() starts again at each day: 1 day and 2 hours
    // give 26.
    return Format("{0:D2}:{1}", span.Ticks() / TimeSpan::TicksPerHour, FormatDateJustMinSecond(span));
}

std::string CountDownManager::FormatDateWithLetters(TimeSpan span) {
    return Format("{0:D2}h {1:D2}m {2:D2}s", span.Hours(), span.Minutes(), span.Seconds());
}

std::string CountDownManager::FormatDateWithFullLetters(TimeSpan span) {
    return Format("{0:D2}d {1}", span.Days(), FormatDateWithLetters(span));
}

std::string CountDownManager::FormatDateWithDayHourLetters(TimeSpan span) {
    return Format("{0:D2}d {1:D2}h ", span.Days(), span.Hours());
}

void CountDownManager::AddToRemove(const std::string& key) {
    // A listed key is neither added twice nor announced again, which is why RemoveKey need erase
    // only the first match.
    if (IsThisBlocked(key)) return;
    std::vector<std::string> keys = GetKeyList();
    keys.push_back(key);
    StoreKeyList(keys);
    OnAddCallback(key);
}

// Takes the key off the list only; the preference it names keeps its value.
void CountDownManager::RemoveKey(const std::string& key) {
    std::vector<std::string> keys = GetKeyList();
    if (const auto found = std::ranges::find(keys, key); found != keys.end()) keys.erase(found);
    StoreKeyList(keys);
}

std::vector<std::string> CountDownManager::GetKeyList() {
    using Keys = std::vector<std::string>;
    // Text that does not parse counts as an empty list, and the next change then overwrites it.
    return ParseRecord<Keys>(Preferences::GetString(REMOVE_LIST)).value_or(Keys());
}

void CountDownManager::RemoveAll() {
    // Since the list survives, the same keys are deleted again at the next call without being
    // added anew.
    for (const std::string& key : GetKeyList()) Preferences::DeleteKey(key);
    Preferences::Save();
}

bool CountDownManager::IsThisBlocked(const std::string& key) {
    return std::ranges::count(GetKeyList(), key) > 0;
}

} // namespace QovGameLogic
