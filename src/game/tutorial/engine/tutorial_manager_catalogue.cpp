// The lesson catalogue.

#include <numeric>

#include "base/package.h"
#include "game/data/save_manager.h"
#include "game/tutorial/engine/tutorial_manager.h"

namespace QovGameLogic {
namespace {

// Reading and writing use different places: LoadSavedTutorials reads this one through the package,
// while SaveTutorials and Delete work on the authored file in AuthoringFolder.
constexpr const char* PackagedCatalogue = "Tutorials/savedTutorials.json";
constexpr const char* AuthoredCatalogue = "savedTutorials.json";

std::string AuthoringFolder() {
    return SaveManager::GetPersistentDataPath() + "/Resources/Tutorials/";
}

// Keeps catalogue order, so entry i of the names, the deck names and the IDs belongs to the lesson
// that GetTutorialAtIndex(i) gives.
std::vector<std::string> ListOf(std::string TutorialData::*field) {
    std::vector<std::string> values;
    for (const TutorialPtr& lesson : TutorialManager::GetTutorialList()) values.push_back((*lesson).*field);
    return values;
}

} // namespace

// The returned reference is good until the reset at the next start. Lessons held through a
// TutorialPtr live on, as they are shared.
std::vector<TutorialPtr>& TutorialManager::GetTutorialList() {
    // Read again in each run, as the lesson writer changes it.
    static std::optional<std::vector<TutorialPtr>> tutorialList;
    static const StartState tutorialListAtStart{[] { tutorialList.reset(); }, [] { return !tutorialList; }};
    if (!tutorialList) tutorialList = LoadSavedTutorials();
    return *tutorialList;
}

std::vector<TutorialPtr> TutorialManager::LoadSavedTutorials() {
    // The empty list is kept like a loaded one, so the package is not asked again in the same run.
    if (!Package::Exists(PackagedCatalogue)) return {};
    return FromJson<std::vector<TutorialPtr>>(Package::ReadJson(PackagedCatalogue));
}

// The name must match exactly, and the first of two equal names wins.
TutorialPtr TutorialManager::FindTutorial(std::string_view name) {
    for (const TutorialPtr& lesson : GetTutorialList()) {
        if (lesson->name == name) return lesson;
    }
    return nullptr;
}

TutorialPtr TutorialManager::GetTutorialAtIndex(int index) {
    return GetTutorialList().empty() ? std::make_shared<TutorialData>() : GetTutorialList().at(index);
}

std::vector<std::string> TutorialManager::GetTutorialNames() {
    return ListOf(&TutorialData::name);
}

std::vector<std::string> TutorialManager::GetTutorialDeckNames() {
    return ListOf(&TutorialData::deckName);
}

std::vector<int> TutorialManager::GetTutoriaIDs() {
    std::vector<int> ids(GetTutorialList().size());
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

// The change stays in memory until SaveTutorials. The pointer must not be null, since the lookups
// dereference each entry.
void TutorialManager::AddToTutorialList(TutorialPtr data) {
    GetTutorialList().push_back(std::move(data));
}

bool TutorialManager::SaveTutorials() {
    return SaveManager::Save(GetTutorialList(), AuthoredCatalogue, AuthoringFolder());
}

void TutorialManager::Delete() {
    SaveManager::Delete(AuthoredCatalogue, AuthoringFolder());
}

} // namespace QovGameLogic
