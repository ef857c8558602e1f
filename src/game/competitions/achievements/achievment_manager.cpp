/*
 * Loads the platform's list on waking and passes each reached milestone on to SocialManager.
 * Without a list it logs a warning, and a milestone without an entry is skipped silently.
 */
#include "game/competitions/achievements/achievment_manager.h"

#include "game/competitions/achievements/achievment_list.h"
#include "game/competitions/games_service/social_manager.h"

namespace QovGameLogic {

void AchievmentManager::Wake() {
    node().MakePersistent();
    m_instance = this;
    m_currentList = AchievmentList::ForThisPlatform();
}

void AchievmentManager::UnlockAchievment(Achievments currentAchievment, double /*progress*/) {
    if (!m_currentList) return Log::Warn("There is no achievment on this platform");
    const Achievment* entry = m_currentList->GetAchievment(currentAchievment);
    if (!entry) return;

    const auto log = [currentAchievment](bool success) {
        Log::Info(Format("Achievment: {0} : Everything ok?:{1}", currentAchievment, success));
    };
    // A progressive entry gains one step per call, so callers must report each occurrence once.
    if (entry->Progressive) {
        SocialManager::IncrementAchievment(entry->Id, 1, log);
    } else {
        SocialManager::UnlockAchievment(entry->Id, 100, log);
    }
}

} // namespace QovGameLogic
