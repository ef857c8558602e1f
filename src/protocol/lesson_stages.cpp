/*
 * Holds one fixed table of lesson names, grouped into stages, and flattens it on request.
 * PassedLessons walks the table that LessonStages returns, so a lesson added to a stage there is
 * passed as well, with no second list to keep.
 */
#include "protocol/lesson_stages.h"

namespace nd::protocol {

// Players' saved lists hold these spellings, slips and all.
const std::vector<std::vector<std::string>>& LessonStages() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::vector<std::string>> stages = {
        {"Tutorial One Side Juggle", "Tutorial Two Side Juggle", "Tutorial Head  Juggle", "Tutorial Perfect Jungle"},
        {"Tutorial RivalPresentation", "Tutorial RivalPresentation fail", "Tutorial RivalChallenge"},
        {"TutorialRetrieveTraining"},
        {"TutorialRivalRematch"},
        {"TutorialLevelUp"},
        {"TutorialLevelUp1"},
        {"Tutorial Tournament 1"},
        {"Tutorial Tournament 2", "Tutorial Tournament 3"},
        {"Tutorial Stall"},
        {"Shop Tutorial 1", "Shop Tutorial 2", "Shop Tutorial 3"},
        {"Upgrade Tutorial 1", "Upgrade Tutorial 2", "Upgrade Tutorial 2.1", "Upgrade Tutorial 3", "Upgrade Tutorial 4",
         "Upgrade Tutorial 5"},
        {"Tutorial Swipe"},
        {"TutorialFirstTimeOnChampion"},
    };
    return stages;
}

std::vector<std::string> PassedLessons() {
    std::vector<std::string> names;
    for (const std::vector<std::string>& stage : LessonStages()) names.insert(names.end(), stage.begin(), stage.end());
    // These two stand in no stage. The first differs by its space from the stage's
    // "TutorialRivalRematch", so the result holds both spellings.
    names.emplace_back("Tutorial RivalRematch");
    names.emplace_back("TutorialChallengeResults");
    return names;
}

} // namespace nd::protocol
