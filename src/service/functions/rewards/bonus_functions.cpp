#include "service/frame/server_function.h"

namespace nd::service {

namespace {

/// A bonus runs for whole days in UTC, on the weekdays of content/service/bonus_events.json (Sunday 0).
struct BonusEvent : protocol::LiveOpsBonus {
    std::vector<int> weekdays;
    ND_FIELDS_AFTER(LiveOpsBonus, weekdays)
};

/// The game's number for "no bonus".
constexpr int NoBonus = 404;

/// Today's bonus, or a record that names none.
protocol::LiveOpsBonus GetCurrentActiveBonus(Call& call) {
    const int weekday = DateTime::FromUnixMilliseconds(call.now).DayOfWeek();
    for (const auto& bonus : FromJson<std::vector<BonusEvent>>(call.data.Table("bonus_events")["bonuses"])) {
        if (bonus.IsEnable && std::ranges::count(bonus.weekdays, weekday) != 0) return bonus;
    }
    return {.Id = NoBonus, .Name = "None"};
}

const ServerFunction getCurrentActiveBonus{protocol::functions::GetCurrentActiveBonus, GetCurrentActiveBonus};

} // namespace
} // namespace nd::service
