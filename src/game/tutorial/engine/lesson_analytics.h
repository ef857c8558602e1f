/*
 * Sends lesson events to analytics: progress under a shared prefix, as in
 * "TutorialProgression:Tutorial Stall", and milestones under the name that the caller passes.
 */
#pragma once

#include "game/ui/analytics/analytics_controller.h"

namespace QovGameLogic {

using LessonProgress = AnalyticsController::GAProgressionStatus;

inline void ReportLessonProgress(LessonProgress status, const std::string& lesson) {
    AnalyticsController::ProgressionEvent(status, "TutorialProgression:" + lesson, 1, false);
}

inline void ReportLessonMilestone(const std::string& milestone) {
    AnalyticsController::CustomBusinessEvent(milestone, "Progression");
}

} // namespace QovGameLogic
