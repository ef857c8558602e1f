/*
 * Serves title data, a player's own stored data and the server's time. Both reads take an optional
 * list of keys, where an empty list asks for everything, and leave out keys that have no value. A
 * write checks each key against a fixed list before it stores the value, and weekly progress
 * passes through FollowWeeklyProgress on the way.
 */
#include "protocol/account.h"
#include "service/routes/direct_calls.h"
#include "service/rules/upkeep.h"
#include "service/rules/weekly_event.h"

namespace nd::service {

namespace {

// Bounds both the list of keys in a read and the members of one write.
constexpr std::size_t MostKeys = 64;
constexpr std::size_t LongestUserData = std::size_t{32} * 1024;

/// Every other key is the service's own. No grant may rest on these, since a player can write anything into them.
constexpr std::string_view ClientKeys[] = {"tutorialPlayed", "GDPR_Preferences",       "gender",     "age_range",
                                           "email",          "LiveOps_ScoreGettering", "ProfilePic", "AVATAR_URL"};

// An absent list and an empty one give the same empty result, which both reads take to mean every
// key.
std::vector<std::string> ReadKeys(const Argument& argument) {
    std::vector<std::string> keys;
    if (argument["keys"].IsAbsent()) return keys;
    for (const Argument& key : argument["keys"].List(MostKeys)) keys.push_back(key.Text());
    return keys;
}

Json WeeklyEvent(const Context& context) {
    // The end and the week number both come from context.now, so the id and the end time belong to
    // the same week.
    const DateTime end = DateTime::FromUnixMilliseconds(EndOfWeek(context.now));
    return Json::Object({{"challengeId", WeeklyChallengeId(context, WeekNumber(context.now))},
                         {"endtime", end.Text("dd/MM/yyyy HH:mm:ss")}});
}

} // namespace

Json DirectCalls::TitleData(Call& call, const Argument& argument) {
    const std::vector<std::string> keys = ReadKeys(argument);
    protocol::TitleDataResult result;
    // Assigns by key, so a later offer replaces an earlier one. The three computed values are
    // offered after the file's members and therefore win over members of the same name.
    const auto offer = [&](const std::string& key, const Json& value) {
        if (keys.empty() || std::ranges::count(keys, key) != 0) result.Data[key] = value.Text();
    };
    for (const auto& [key, value] : call.data.File().titleData.Members()) offer(key, value);
    offer("environment", call.options.title);
    offer("CatalogVersion", CatalogVersion(call));
    offer("liveopsScoreGettering", WeeklyEvent(call));
    return ToJson(result);
}

Json DirectCalls::ReadUserData(Call& call, const Argument& argument) {
    const PlayerTable table{call.link, call.player.Row()};
    std::vector<std::string> keys = ReadKeys(argument);
    // The player's own keys stand in for a missing list, and MostKeys does not bound them.
    if (keys.empty()) keys = table.UserDataKeys();

    protocol::UserDataResult result;
    for (const std::string& key : keys) {
        if (const std::optional<StoredText> stored = table.UserData(key)) {
            result.Data[key] = {stored->value, DateTime::FromUnixMilliseconds(stored->updated)};
        }
    }
    return ToJson(result);
}

Json DirectCalls::WriteUserData(Call& call, const Argument& argument) {
    const Argument data = argument["data"];
    for (const std::string& key : data.Keys(MostKeys)) {
        if (std::ranges::count(ClientKeys, key) == 0) {
            throw ServiceError(ErrorCode::Forbidden, "Only the service may write this key", key);
        }
        const std::string value = data[key].TextOrEmpty(LongestUserData);
        if (key == protocol::WeeklyProgressKey) {
            // Must be read before SetUserData replaces it, since the rule is given both the old
            // value and the new. A first write passes an empty old value.
            const std::optional<StoredText> previous = PlayerTable{call.link, call.player.Row()}.UserData(key);
            FollowWeeklyProgress(call.player, previous ? previous->value : "", value);
        }
        call.player.SetUserData(key, value);
    }
    return Json::Object();
}

Json DirectCalls::Time(Call& call, const Argument&) {
    return ToJson(protocol::TimeResult{DateTime::FromUnixMilliseconds(call.now)});
}

} // namespace nd::service
