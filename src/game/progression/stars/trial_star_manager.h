#pragma once

#include "game/prelude.h"

#include "game/data/time/count_down_manager.h"
#include "game/progression/stars/actor_list.h"

namespace QovGameLogic {

// PENDING: the stars on trial. This is only what the match set-up asks of them.
class TrialStarManager {
public:
    enum class StarStatus { WatchAds, CanPlay, Blocked };

    static void IsStarIsLocked(
        ActorList, const std::function<void(StarStatus, const CountDownManager::CountDownInfo&)>& callback) {
        callback(StarStatus::WatchAds, {});
    }
};

} // namespace QovGameLogic
