#pragma once

#include "engine/time/routine.h"

/// Keeps the started routines and resumes them in the order they were started.
namespace nd::RoutineScheduler {

/// Runs the routine to its first wait. It belongs to `host`: Application::WholeRun() for one that lasts the whole run.
RoutineHandle Start(const Object* host, Routine routine);
void StopAll(const Object* host);

/// Called by the frame.
void ResumeDue();
void ResumeEndOfFrame();

} // namespace nd::RoutineScheduler
