#pragma once

#include "game/prelude.h"

#include "game/sceneling_singleton.h"

namespace QovGameLogic {

class CoroutineHelper : public ScenelingSingleton<CoroutineHelper> {};

/// A routine that runs in the background, whatever happens to the scenes.
class Run {
public:
    static Run Coroutine(Routine routine) { return Run(CoroutineHelper::Instance()->StartRoutine(std::move(routine))); }

    bool isDone() const { return !m_routine.IsRunning(); }

private:
    explicit Run(RoutineHandle routine) : m_routine(std::move(routine)) {}

    RoutineHandle m_routine;
};

} // namespace QovGameLogic
