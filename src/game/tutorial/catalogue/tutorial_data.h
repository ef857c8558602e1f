#pragma once

#include "game/prelude.h"

#include "game/tutorial/catalogue/dialog.h"

namespace QovGameLogic {

/// One lesson of the catalogue, content/Tutorials/savedTutorials.json. Its lines are text keys.
struct TutorialData {
    /// Shown before the dialog steps, in the voice of the first step's speaker.
    std::vector<std::string> introMessage;
    /// Shown after the lesson's match was won, and after each failed try.
    std::vector<std::string> sucessMessage;
    std::vector<std::string> failureMessage;
    std::optional<std::vector<Dialog>> dialogMessages;
    TutorialMode mode = TutorialMode::Gameplay;
    TutorialModalType ModalType = TutorialModalType::Normal;
    std::string name = "Tutorial";
    std::string gameScene = "GameScene";
    /// Its last character names the deck of a `Gameplay` lesson.
    std::string deckName = "Tutorial 0";
    /// How dark the screen is behind any view but the `Normal` one.
    float backgroundAlpha = 0;
    /// The panel stays as it is, whatever asks to show or hide it.
    bool blockInput = false;

    // For authors only; the file keeps them.
    std::optional<std::vector<std::string>> buttonNames;
    TutorialType type = TutorialType::Juggle;
    int whatever = 0;
    std::optional<std::string> buttonName;
    std::optional<std::string> animationState;
    bool shouldCallNextOnSucess = false;

    ND_FIELDS(introMessage, sucessMessage, failureMessage, dialogMessages, buttonNames, mode, type, ModalType, name,
              gameScene, deckName, whatever, buttonName, animationState, shouldCallNextOnSucess, backgroundAlpha,
              blockInput)

    /// An author's working copy: the lines and the set-up, with the view and the rest back at their defaults.
    [[nodiscard]] TutorialData Copy() const;

    void AddDialogItem(Dialog dialog) { GetDialogList().push_back(std::move(dialog)); }
    /// A lesson without steps gives an empty one. Otherwise an index past the end throws.
    [[nodiscard]] Dialog GetDialog(int index);
    /// These create the list when it is absent.
    std::vector<Dialog>& GetDialogList();
    std::vector<std::string>& GetButtonList();

    /// Brings the game to where the lesson takes place.
    void SetupTutorial() const;
    /// Hands the lesson's deck to the next match, as a recorded run to watch.
    void CallTutorialChallenge() const;
};

using TutorialPtr = std::shared_ptr<TutorialData>;

} // namespace QovGameLogic
