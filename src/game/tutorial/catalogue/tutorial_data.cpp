/*
 * Brings the game to a lesson's place and gives out the lesson's lists. SetupTutorial picks a
 * route by the mode. Each route that moves the game first leaves its choice in static state, such
 * as the controller type, the deck handed to GameAppDirector or the tutorial flag of the menu, and
 * then loads a scene, so that the scene finds the choice when it starts. The list getters fill an
 * absent list, so they can change the record.
 */
#include "game/tutorial/catalogue/tutorial_data.h"

#include "game/app/transition/loading_controller.h"
#include "game/app/transition/loading_manager.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/ui/menu/app_main_menu.h"

namespace QovGameLogic {
namespace {

void HandDeckOver(const std::string& deckName, GameMode mode) {
    // Only the last character goes on: "Tutorial 0" gives "0", and a name ending in "12" would
    // give "2". The empty check is needed because back() is undefined on an empty string.
    GameAppDirector::CallGame(deckName.empty() ? "" : std::string{deckName.back()}, ActorList::Tutorial, mode);
}

void UnloadIfLoaded(const std::string& scene) {
    if (Scenes::IsLoaded(scene)) Scenes::Unload(scene);
}

void SetupGameplayTutorial(const std::string& deckName) {
    GameManager::GameControllerType = GameControllerTypes::SwipeTutorial;
    HandDeckOver(deckName, GameMode::Tutorial);
    // GameScene is loaded additively, which leaves other scenes standing, so the menus have to be
    // taken away one by one.
    for (const char* screen : {"InitialSettings", "MainMenu", "PlayerStatus", "ChampionsMap"}) UnloadIfLoaded(screen);
    if (!Scenes::IsPresent("GameScene"))
        return LoadingManager::instance()->Show([] { Scenes::LoadAdditive("GameScene"); });
    // A match that is still loading reads the hand-over by itself.
    if (BaseGameController* match = GameManager::Instance()) match->SetTutorialDeck();
}

void SetupChallengeTutorial() {
    GameManager::GameControllerType = GameControllerTypes::OnBoardingTutorial;
    UnloadIfLoaded("GameScene");
    AppMainMenu::IS_TUTORIAL = true;
    Scenes::LoadAdditive("MainMenu");
}

void SetupGeneralTutorial() {
    AppMainMenu::IS_TUTORIAL = true;
    if (!Scenes::IsLoaded("MainMenu")) LoadingController::AnimationIn("MainMenu");
}

} // namespace

TutorialData TutorialData::Copy() const {
    // Designated initialisers must keep the order in which the members are declared. A member that
    // is not named here silently gets its default.
    return {.introMessage = introMessage,
            .sucessMessage = sucessMessage,
            .failureMessage = failureMessage,
            .dialogMessages = dialogMessages,
            .mode = mode,
            .name = name,
            .gameScene = gameScene,
            .deckName = deckName,
            .backgroundAlpha = backgroundAlpha,
            .blockInput = blockInput,
            .buttonNames = buttonNames};
}

Dialog TutorialData::GetDialog(int index) {
    // The call to GetDialogList also makes sure that the optional holds a list before it is
    // dereferenced. A negative index becomes a huge unsigned one and throws too.
    return GetDialogList().empty() ? Dialog{} : dialogMessages->at(index);
}

std::vector<Dialog>& TutorialData::GetDialogList() {
    return dialogMessages ? *dialogMessages : dialogMessages.emplace();
}

std::vector<std::string>& TutorialData::GetButtonList() {
    return buttonNames ? *buttonNames : buttonNames.emplace();
}

void TutorialData::SetupTutorial() const {
    switch (mode) {
        case TutorialMode::Gameplay: return SetupGameplayTutorial(deckName);
        case TutorialMode::Challenge: return SetupChallengeTutorial();
        case TutorialMode::General: return SetupGeneralTutorial();
        case TutorialMode::ErrorDisplay:
        case TutorialMode::Other: return;
    }
}

void TutorialData::CallTutorialChallenge() const {
    HandDeckOver(deckName, GameMode::ShowingChallenge);
    BaseGameController::isTutorial = true;
}

} // namespace QovGameLogic
