// The list of played lessons, on this device and on the service.

#include <algorithm>

#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"
#include "game/tutorial/catalogue/lesson_names.h"
#include "game/tutorial/engine/lesson_analytics.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "platform/preferences.h"
#include "protocol/lesson_stages.h"

namespace QovGameLogic {
namespace {

using Names = std::vector<std::string>;
using platform::Preferences;

bool Holds(const Names& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

// With playTutorial off, every lesson counts as played.
bool TutorialManager::IsTutorialAlreadyPlayed(const std::string& tutorialID) {
    return !playTutorial || Holds(LoadPlayedTutorials(), tutorialID);
}

Names TutorialManager::LoadPlayedTutorials() {
    // A record that cannot be parsed reads as an empty list.
    return ParseRecord<Names>(LoadPlayedTutorialsAsString()).value_or(Names{});
}

std::string TutorialManager::LoadPlayedTutorialsAsString() {
    return Preferences::GetString(PLAYED_TUTORIALS_KEY);
}

// The check keeps duplicates out, which AddPlayedTutorialList does not do, and spares a save and
// an upload for a known name.
void TutorialManager::AddPlayedTutorial(const std::string& tutorial) {
    if (!Holds(LoadPlayedTutorials(), tutorial)) AddPlayedTutorialListClound({tutorial});
}

// Returns the whole record, not just the added names, since the upload sends the full list.
std::string TutorialManager::AddPlayedTutorialList(const Names& tutorials) {
    Names played = LoadPlayedTutorials();
    played.insert(played.end(), tutorials.begin(), tutorials.end());
    const std::string text = ToJson(played).Dump();
    Preferences::SetString(PLAYED_TUTORIALS_KEY, text);
    Preferences::Save();
    return text;
}

void TutorialManager::AddPlayedTutorialListClound(const Names& tutorials) {
    SaveOnClound(AddPlayedTutorialList(tutorials));
}

void TutorialManager::SaveOnClound(const std::string& tutorialSerialized) {
    // Offline, the names stay in the local record, and the next upload made while connected
    // carries them along with the rest.
    if (NetworkManager::instance()->IsConnected())
        BackendController::UpdatePlayerData("tutorialPlayed", tutorialSerialized);
}

// A stage counts as a whole, by its last lesson. For a stage A, B, C, the names A and C keep all
// three, while A and B keep none. Only the local record is changed.
void TutorialManager::SetPlayedTutorialList(const Names& tutorials) {
    Names kept;
    // As the last name, this one would start the walk again.
    Names passedOver{Lessons::AfterAnimation};
    for (const TutorialStage& stage : GetTutorialStages()) {
        Names& list = Holds(tutorials, stage.GetLastTutorial()) ? kept : passedOver;
        list.insert(list.end(), stage.Tutorials.begin(), stage.Tutorials.end());
    }
    // Names that belong to no stage are kept too, once each, because kept is searched as it grows.
    for (const std::string& name : tutorials) {
        if (!Holds(kept, name) && !Holds(passedOver, name)) kept.push_back(name);
    }
    // The old record must go first, since AddPlayedTutorialList appends to what is stored.
    Preferences::DeleteKey(PLAYED_TUTORIALS_KEY);
    if (!kept.empty()) AddPlayedTutorialList(kept);
}

std::vector<TutorialStage> TutorialManager::GetTutorialStages() {
    std::vector<TutorialStage> stages;
    for (const std::vector<std::string>& names : protocol::LessonStages()) stages.push_back({names});
    return stages;
}

// Only a success records the lesson; other results just report a failure, so the lesson is not
// marked as played.
void TutorialManager::SimpleResult(TutorialResult result, const std::string& tutorialID) {
    if (result != TutorialResult::Success) return ReportLessonProgress(LessonProgress::Fail, tutorialID);
    AddPlayedTutorial(tutorialID);
    ReportLessonProgress(LessonProgress::Start, tutorialID);
    ReportLessonMilestone(tutorialID + " Complete");
}

} // namespace QovGameLogic
