/*
 * Ties a form of lists and fields to the tutorial manager's list of lessons. Start fetches the
 * list, connects the widgets, fills the dropdowns and selects the first lesson. Edits go straight
 * into the selected lesson, and those that change its steps or buttons then call ShowTutorial,
 * which redraws the form from the data. The chosen step and button are kept as plain indices, so
 * they are checked against the current lists before use.
 */
#include "devtools/lesson_writer/tutorial_controller_writer_new.h"

#include <filesystem>

#include "devtools/authoring/authoring_folders.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/tricks/data/deck_data.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

// The reverse of the Join in ShowTutorial: one line of the text field is one line of dialogue.
std::vector<std::string> LinesOf(const std::string& text) {
    return Split(text, "\n");
}

int CountDeckFiles(const std::string& folder) {
    int count = 0;
    // With an error code, a folder that is missing or cannot be opened gives an empty range and a
    // count of 0, where the plain constructor would throw.
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator{folder, unreadable}) {
        if (entry.path().extension() == ".json") ++count;
    }
    return count;
}

/// Its index in the list, or -1.
int PositionOf(const std::vector<std::string>& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// A first step by speaker X with the lines "a" and "b" comes out as "0-Speaker-X", "-a" and "-b",
// each on its own line.
std::string Summary(std::vector<Dialog>& steps) {
    std::string summary;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        summary += Format("{0}-Speaker-{1}", step, steps[step].speaker);
        for (const std::string& line : steps[step].dialogLines) summary += "\n-" + line;
        summary += "\n";
    }
    return summary;
}

void Warn(const std::string& message) {
    AlertBox::Alert(Localized("Warning"), message);
}

} // namespace

void TutorialControllerWriterNew::Start() {
    // Keeps the address of the manager's list, not a copy, so lessons added or erased here change
    // that list at once.
    m_tutorials = &TutorialManager::GetTutorialList();
    Connect();
    sceneNames = Scenes::RegisteredNames();
    authoring::FindAuthoringFolders();
    const int decks = CountDeckFiles(DeckData::decksPath + "/Tutorial/");
    // Names are made from the number of files, not from their names: three .json files give
    // "Tutorial 0" to "Tutorial 2".
    for (int deck = 0; deck < decks; ++deck) deckNames.push_back(Format("Tutorial {0}", deck));
    // Has to come after the scene and deck names are gathered, because it copies them into the
    // dropdowns.
    FillLists();
    if (!m_tutorials->empty()) SelectTutorial(0);
}

void TutorialControllerWriterNew::Connect() {
    m_selectTutorial->onChanged.Add(this, Bind(this, &TutorialControllerWriterNew::SelectTutorial));
    m_dialogList->onChanged.Add(this, Bind(this, &TutorialControllerWriterNew::SelectDialog));
    m_button->onChanged.Add(this, Bind(this, &TutorialControllerWriterNew::SelectButton));
    m_dialogText->onEndEdit.Add(this, Bind(this, &TutorialControllerWriterNew::EditDialogText));
    m_buttonName->onEndEdit.Add(this, Bind(this, &TutorialControllerWriterNew::EditButtonName));
    // This and the handlers below store one value and do not redraw the form. They test the
    // selection because the catalogue may be empty. The cast needs the modes to be numbered from 0
    // in the order in which they are listed.
    m_tutorialMode->onChanged.Add(this, [this](int mode) {
        if (m_selectedTutorial) m_selectedTutorial->mode = static_cast<TutorialMode>(mode);
    });
    m_tutorialDeck->onChanged.Add(this, [this](int deck) {
        if (m_selectedTutorial) m_selectedTutorial->deckName = deckNames.at(deck);
    });
    m_tutorialScene->onChanged.Add(this, [this](int scene) {
        if (m_selectedTutorial) m_selectedTutorial->gameScene = sceneNames.at(scene);
    });
    m_bgAlpha->onChanged.Add(this, [this](float alpha) {
        if (m_selectedTutorial) m_selectedTutorial->backgroundAlpha = alpha;
    });
    m_shouldBlockInput->onChanged.Add(this, [this](bool block) {
        if (m_selectedTutorial) m_selectedTutorial->blockInput = block;
    });
}

// Options are added in the order of the lists behind them, so a dropdown's index is also the index
// into its list. It runs again whenever the catalogue changes, hence the clearing first.
void TutorialControllerWriterNew::FillLists() {
    m_selectTutorial->options.clear();
    for (const TutorialPtr& lesson : *m_tutorials)
        m_selectTutorial->options.push_back("Tutorial Name : " + lesson->name);
    m_tutorialDeck->options = deckNames;
    m_tutorialScene->options = sceneNames;
    m_tutorialMode->options.clear();
    for (const TutorialMode mode : EnumValues<TutorialMode>()) m_tutorialMode->options.push_back(ToText(mode));
    m_speaker->options.clear();
    for (const Dialog::Person person : EnumValues<Dialog::Person>()) m_speaker->options.push_back(ToText(person));
}

// The index has to lie within the catalogue, as at() throws otherwise. Step and button go back to
// 0, since the old indices belonged to another lesson. Setting the dropdown without notifying
// keeps it from calling this method again.
void TutorialControllerWriterNew::SelectTutorial(int index) {
    m_dialogSelected = m_buttonSelected = 0;
    m_selectedTutorial = m_tutorials->at(index);
    m_selectTutorial->SetValue(index, Notify::No);
    ShowTutorial();
}

// The button index is kept, so it may lie past the end of the new step's buttons; the methods that
// use it check for that.
void TutorialControllerWriterNew::SelectDialog(int index) {
    m_dialogSelected = index;
    ShowTutorial();
}

void TutorialControllerWriterNew::SelectButton(int index) {
    m_buttonSelected = index;
    ShowTutorial();
}

void TutorialControllerWriterNew::EditDialogText(const std::string& text) {
    Dialog* const step = SelectedDialog();
    // Empty text is ignored, so clearing the field does not wipe the lines of the step.
    if (text.empty() || !step) return;
    step->dialogLines = LinesOf(text);
    ShowTutorial();
}

void TutorialControllerWriterNew::EditButtonName(const std::string& text) {
    Dialog* const step = SelectedDialog();
    if (text.empty() || !step || m_buttonSelected >= std::ssize(step->dialogButtonList)) return;
    step->dialogButtonList.at(m_buttonSelected) = text;
    ShowTutorial();
}

// The pointer leads into the lesson's vector and goes stale when steps are added or removed, so it
// is fetched anew for each use and not stored.
Dialog* TutorialControllerWriterNew::SelectedDialog() {
    if (!m_selectedTutorial) return nullptr;
    std::vector<Dialog>& steps = m_selectedTutorial->GetDialogList();
    return m_dialogSelected < std::ssize(steps) ? &steps[m_dialogSelected] : nullptr;
}

// Copies the lesson into the widgets without notifying, so a redraw does not come back as an edit.
void TutorialControllerWriterNew::ShowTutorial() {
    if (!m_selectedTutorial) return;
    TutorialData& lesson = *m_selectedTutorial;
    m_tutorialName->SetValue(lesson.name, Notify::No);
    m_bgAlpha->SetValue(lesson.backgroundAlpha, Notify::No);
    m_shouldBlockInput->SetOn(lesson.blockInput, Notify::No);
    // A scene or deck that is not in the list gives -1, and the lesson keeps its stored name.
    m_tutorialScene->SetValue(PositionOf(sceneNames, lesson.gameScene), Notify::No);
    m_tutorialDeck->SetValue(PositionOf(deckNames, lesson.deckName), Notify::No);

    std::vector<Dialog>& steps = lesson.GetDialogList();
    m_dialogList->options.clear();
    for (std::size_t step = 0; step < steps.size(); ++step)
        m_dialogList->options.push_back(Format("{0} {1}", steps[step].speaker, step));
    m_dialogList->SetValue(m_dialogSelected, Notify::No);

    m_button->options.clear();
    if (const Dialog* step = SelectedDialog()) {
        m_dialogText->SetValue(Join(step->dialogLines, "\n"), Notify::No);
        m_button->options = step->dialogButtonList;
        m_button->SetValue(m_buttonSelected, Notify::No);
        // False when the step has no buttons or the kept index is past the last one; the name
        // field is then blank.
        const bool hasTarget = m_buttonSelected < std::ssize(step->dialogButtonList);
        m_buttonName->SetValue(hasTarget ? step->dialogButtonList[m_buttonSelected] : "", Notify::No);
    } else {
        m_dialogText->SetValue("", Notify::No);
        m_buttonName->SetValue("", Notify::No);
    }
    m_TotalDialog->SetText(Summary(steps));
}

// Called after the catalogue grows or shrinks, with an index valid in the new list. When no lesson
// is left, the selection is dropped, which makes the other methods return early.
void TutorialControllerWriterNew::RebuildTutorialList(int index) {
    FillLists();
    if (!m_tutorials->empty()) return SelectTutorial(index);
    m_selectedTutorial = nullptr;
    m_TotalDialog->SetText("");
}

// Adds a whole step, not a single line: the chosen speaker with all the text in the field. The
// current step stays selected.
void TutorialControllerWriterNew::AddLine() {
    if (!m_selectedTutorial) return;
    m_selectedTutorial->AddDialogItem(
        {.speaker = static_cast<Dialog::Person>(m_speaker->Value()), .dialogLines = LinesOf(m_dialogText->Value())});
    ShowTutorial();
}

void TutorialControllerWriterNew::RemoveLine() {
    // A step is found only if a lesson is selected and the index is in range, so this one test
    // covers both the dereference and the erase below.
    if (!SelectedDialog()) return;
    std::vector<Dialog>& steps = m_selectedTutorial->GetDialogList();
    steps.erase(steps.begin() + m_dialogSelected);
    m_dialogSelected = m_buttonSelected = 0;
    ShowTutorial();
}

// The new button goes to the end of the step's list, and the selected button stays as it was.
void TutorialControllerWriterNew::AddButton() {
    if (m_buttonName->Value().empty()) return Warn("Necessario colocar um nome no botão");
    if (Dialog* const step = SelectedDialog()) step->dialogButtonList.push_back(m_buttonName->Value());
    ShowTutorial();
}

void TutorialControllerWriterNew::RemoveButton() {
    Dialog* const step = SelectedDialog();
    if (!step || m_buttonSelected >= std::ssize(step->dialogButtonList)) return;
    step->dialogButtonList.erase(step->dialogButtonList.begin() + m_buttonSelected);
    m_buttonSelected = 0;
    ShowTutorial();
}

// Names have to be unique, so a taken one only brings up a warning. The new lesson is added last
// and selected: the fifth lesson gets index 4.
void TutorialControllerWriterNew::AddNewTutorial() {
    const std::string name = m_tutorialName->Value();
    if (TutorialManager::FindTutorial(name)) return Warn("Já existe um com esse nome, troque o texto please");
    auto lesson = std::make_shared<TutorialData>();
    lesson->name = name;
    m_tutorials->push_back(std::move(lesson));
    RebuildTutorialList(static_cast<int>(m_tutorials->size()) - 1);
}

void TutorialControllerWriterNew::Delete() {
    if (!m_selectedTutorial) return;
    const auto remove = Guard(this, [this] {
        // Compares pointers and not names, so just the selected lesson is taken out. It runs from
        // the alert's callback, not when Delete is called.
        std::erase(*m_tutorials, m_selectedTutorial);
        RebuildTutorialList(0);
    });
    AlertBox::Alert("Warning", "Você deseja realmente deletar? Ação não pode ser desfeita", AlertBox::ALERT_YN, {},
                    remove);
}

void TutorialControllerWriterNew::Save() {
    // The file is replaced whole or not at all, so a failure leaves the last good catalogue.
    if (!TutorialManager::SaveTutorials()) Warn("Não foi possível salvar o catálogo");
}

} // namespace QovGameLogic
