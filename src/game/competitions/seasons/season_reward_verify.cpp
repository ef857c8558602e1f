/*
 * Decides whether a season check may run now, both when the component is enabled and when
 * SeasonManager raises its event, and starts the chain at HandleVerifyNewSeason.
 */
#include "game/competitions/seasons/season_reward_verify.h"

#include "game/app/edition/app_events_controller.h"
#include "game/competitions/seasons/season_manager.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/progression/level_up/character_progress_ui_manager.h"

namespace QovGameLogic {

void SeasonRewardVerify::OnEnable() {
    SeasonManager::VerifyCallback.Add(this, Check);
    Check();
}

void SeasonRewardVerify::OnDisable() {
    SeasonManager::VerifyCallback.RemoveOwner(this);
}

void SeasonRewardVerify::Check() {
    if (AppEventsController::OfflineMode() || !GameSettings::user) return;
    if (GameSettings::user->level() < Constants::DailyGoalsLevel()) return;
    const CharacterProgressUIManager* const stars = CharacterProgressUIManager::instance;
    // A victory is showing: the menu runs the checks again once it has been seen.
    if (!stars || stars->levelUpVictoryWindow->IsActive()) return;
    // The returns above leave this flag alone, so a check put off by them is still due the next
    // time.
    if (!SeasonManager::NeedToVerify) return;
    SeasonManager::HandleVerifyNewSeason({});
}

} // namespace QovGameLogic
