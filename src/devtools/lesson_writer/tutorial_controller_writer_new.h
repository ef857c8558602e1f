#pragma once

#include "game/prelude.h"

#include "game/tutorial/catalogue/tutorial_data.h"

namespace nd {
class Dropdown;
class InputField;
class Slider;
class Text;
class Toggle;
} // namespace nd

namespace QovGameLogic {

/// The designers' screen for the lesson catalogue. It edits the catalogue that the running game plays, and writes it
/// to the authors' file only on Save. Nothing in the game opens it: start the development program with
/// `--scene TutorialWriter`.
class TutorialControllerWriterNew : public Component {
public:
    static constexpr const char* SceneName = "TutorialWriter";

    void Start() override;

    void AddLine();
    void RemoveLine();
    void AddButton();
    void RemoveButton();
    void AddNewTutorial();
    void Delete();
    void Save();

    [[nodiscard]] const TutorialPtr& SelectedTutorial() const { return m_selectedTutorial; }
    [[nodiscard]] const std::vector<std::string>& DeckNames() const { return deckNames; }

    Ref<Dropdown> m_selectTutorial, m_tutorialDeck, m_tutorialMode, m_tutorialScene, m_speaker, m_dialogList, m_button;
    Ref<InputField> m_tutorialName, m_dialogText, m_buttonName;
    Ref<Text> m_TotalDialog;
    Ref<Slider> m_bgAlpha;
    Ref<Toggle> m_shouldBlockInput;

private:
    void Connect();
    void FillLists();
    void SelectTutorial(int index);
    void SelectDialog(int index);
    void SelectButton(int index);
    void EditDialogText(const std::string& text);
    void EditButtonName(const std::string& text);
    void ShowTutorial();
    void RebuildTutorialList(int index);
    /// Null when the lesson has no such step.
    Dialog* SelectedDialog();

    std::vector<TutorialPtr>* m_tutorials = nullptr;
    std::vector<std::string> sceneNames;
    std::vector<std::string> deckNames;
    TutorialPtr m_selectedTutorial;
    int m_dialogSelected = 0;
    int m_buttonSelected = 0;
};

} // namespace QovGameLogic
