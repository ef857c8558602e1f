#include "service/frame/server_function.h"

namespace nd::service {

namespace {

/// A bonus runs for whole days in UTC, on the weekdays of content/service/bonus_events.json (Sunday 0).
struct BonusEvent {
    int Id = 0;
    std::string Name;
    bool IsEnable = false;
    std::string TitleKey;
    std::string DescriptionKey;
    std::string BonusKey;
    std::vector<int> weekdays;
    ND_FIELDS(Id, Name, IsEnable, TitleKey, DescriptionKey, BonusKey, weekdays)
};

/// The game's number for "no bonus".
constexpr int NoBonus = 404;

/// Today's bonus, or a record that names none.
Json GetCurrentActiveBonus(Call& call) {
    const int weekday = DateTime::FromUnixMilliseconds(call.now).DayOfWeek();
    for (const auto& bonus : FromJson<std::vector<BonusEvent>>(call.data.Table("bonus_events")["bonuses"])) {
        if (bonus.IsEnable && std::ranges::count(bonus.weekdays, weekday) != 0) {
            return Json::Object({{"Id", bonus.Id},
                                 {"Name", bonus.Name},
                                 {"IsEnable", true},
                                 {"TitleKey", bonus.TitleKey},
                                 {"DescriptionKey", bonus.DescriptionKey},
                                 {"BonusKey", bonus.BonusKey}});
        }
    }
    return Json::Object({{"Id", NoBonus}, {"Name", "None"}, {"IsEnable", false}});
}

const ServerFunction getCurrentActiveBonus{protocol::functions::GetCurrentActiveBonus, GetCurrentActiveBonus};

} // namespace
} // namespace nd::service
