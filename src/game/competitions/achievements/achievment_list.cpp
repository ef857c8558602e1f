/*
 * Loads the achievements meant for the running platform and looks entries up by milestone. Files
 * are read in turn until one names this platform.
 */
#include "game/competitions/achievements/achievment_list.h"

#include "base/package.h"
#include "platform/games_service/games_service.h"

namespace QovGameLogic {

std::shared_ptr<const AchievmentList> AchievmentList::ForThisPlatform() {
    for (const std::string& path : Package::List("Achievements", ".json")) {
        auto list = FromJson<AchievmentList>(Package::ReadJson(path));
        if (list.Platform == platform::GamesService::Platform) return std::make_shared<AchievmentList>(std::move(list));
    }
    return nullptr;
}

const Achievment* AchievmentList::GetAchievment(AchievmentManager::Achievments id) const {
    const auto entry = std::ranges::find(Achievments, id, &Achievment::CurrentAchievment);
    // The pointer leads into the list's own vector, so it is good only while the list lives
    // unchanged.
    return entry == Achievments.end() ? nullptr : &*entry;
}

} // namespace QovGameLogic
