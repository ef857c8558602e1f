#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// One daily goal. Its `Name` is what reports are matched against, and the key of its title.
struct TaskData {
    int Id = 0;
    std::string Name;
    /// Its place in the title data "dailyGoalPrizeTable", which gives only its prize's icon.
    int RewardId = 0;
    int CurrentQuantityToCompletion = 0;
    int QuantityToComplete = 0;
    bool IsEnable = false;
    bool Completed = false;
    bool Rewarded = false;
    ND_FIELDS(Id, Name, RewardId, CurrentQuantityToCompletion, QuantityToComplete, IsEnable, Completed, Rewarded)

    /// Counts only online and from the level at which the goals open; never beyond the target.
    void AddTasksCompleted(int quantity);
    void ValidateFinished() { Completed = CurrentQuantityToCompletion >= QuantityToComplete; }
    bool operator==(const TaskData&) const = default;
};

} // namespace QovGameLogic
