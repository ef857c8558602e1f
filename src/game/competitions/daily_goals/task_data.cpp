/*
 * Adds reported progress to one daily goal and settles whether it is done.
 */
#include "game/competitions/daily_goals/task_data.h"

#include "game/app/edition/app_events_controller.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"

namespace QovGameLogic {

void TaskData::AddTasksCompleted(int quantity) {
    if (AppEventsController::OfflineMode() || !GameSettings::user) return;
    if (GameSettings::user->level() < Constants::DailyGoalsLevel()) return;
    const int total = CurrentQuantityToCompletion + quantity;
    // With 4 of 5 done, a report of 3 stores 5, and the uncapped 7 marks it complete.
    CurrentQuantityToCompletion = std::min(total, QuantityToComplete);
    Completed = total >= QuantityToComplete;
}

} // namespace QovGameLogic
