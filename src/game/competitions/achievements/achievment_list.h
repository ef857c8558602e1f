#pragma once

#include "game/prelude.h"

#include "game/competitions/achievements/achievment_manager.h"

namespace QovGameLogic {

struct Achievment {
    AchievmentManager::Achievments CurrentAchievment = AchievmentManager::Achievments::None;
    /// The games service's id.
    std::string Id;
    /// The games service counts steps towards it.
    bool Progressive = false;
    /// Text keys.
    std::string Name, Description;
    /// What the games service needs to know: how many steps complete a progressive one, and its picture.
    int Steps = 1;
    std::string Emoji;
    ND_FIELDS(CurrentAchievment, Id, Progressive, Name, Description, Steps, Emoji)
};

/// The achievements of one platform: a file of content/Achievements.
struct AchievmentList {
    std::string Platform;
    std::vector<Achievment> Achievments;
    ND_FIELDS(Platform, Achievments)

    /// Null when there is none for the running platform.
    [[nodiscard]] static std::shared_ptr<const AchievmentList> ForThisPlatform();
    /// The first entry for that milestone, or null.
    [[nodiscard]] const Achievment* GetAchievment(AchievmentManager::Achievments id) const;
};

} // namespace QovGameLogic
