#pragma once

#include "game/prelude.h"

#include "game/characters/shop/fitting_room.h"

namespace nd {
class InputField;
} // namespace nd

namespace QovGameLogic {

/// Where a new player chooses a name, a gender and colours, once.
class CharacterCreation : public FittingRoom {
public:
    static constexpr const char* SceneName = "InitialCosmeticSettings";

    /// The player of this device has been through it.
    [[nodiscard]] static bool IsDone();
    /// Opens the tutorial, after the consent screen for a player who quit while that was open.
    static void GoOnToTutorial();

    /// The confirm button.
    void CloseInitialSettingScreen();

    void Update() override;

    Ref<InputField> initialSettingsNameInput;
    /// The spectacle edition shows the first in place of the second.
    Ref<Node> WhatsYourNameObj, changeCharacterPanel;

private:
    void PresentCharacter() override;
    void HandleSpectableMode();
    void UpdateUserTitleName();
    void WaitForLink();
    void OnNameAnswered(const Json& accepted);
    void GoToTutorial();

    std::string m_suggestedName;
    bool m_wasTyping = false;
    /// A confirmed name waits for the link to return.
    bool m_waitingForLink = false;
};

} // namespace QovGameLogic
