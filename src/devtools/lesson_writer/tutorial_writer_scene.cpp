// The screen of the lesson authoring tool.

#include "devtools/authoring/tool_form.h"
#include "devtools/lesson_writer/tutorial_controller_writer_new.h"

namespace QovGameLogic {
namespace {

using Writer = TutorialControllerWriterNew;
using authoring::AddAction;
using authoring::AddChoice;
using authoring::AddRow;
using authoring::LabelWidth;
using authoring::RowHeight;

// Adds the lesson's own inputs to the list and stores the handle of each in the writer. The
// buttons carry just the writer and a method to call, so what a click acts on has to come from
// these handles or from the writer's own state.
void BuildLesson(Node& list, Writer& writer) {
    kit::Heading(list, {.text = "Tutorial"});
    writer.m_selectTutorial = kit::Dropdown(list, {.name = "Tutorials", .place = kit::FullWidth(list, RowHeight)});
    Node& name = AddRow(list, "NameRow");
    writer.m_tutorialName = kit::TextInput(name, {.name = "TutorialName", .place = Place::Size(420, RowHeight)});
    // The first string names the node and the second is the label on screen, so a label can be
    // reworded without renaming its node.
    AddAction(name, "AddNewTutorial", "Novo", Bind(writer, &Writer::AddNewTutorial), kit::Tone::Primary);
    AddAction(name, "Delete", "Deletar", Bind(writer, &Writer::Delete), kit::Tone::Alert);

    writer.m_tutorialMode = AddChoice(AddRow(list, "ModeRow"), "Mode", "Mode");
    writer.m_tutorialDeck = AddChoice(AddRow(list, "DeckRow"), "Deck", "Deck");
    writer.m_tutorialScene = AddChoice(AddRow(list, "SceneRow"), "GameScene", "Scene");
    Node& look = AddRow(list, "LookRow");
    kit::Label(look, {.place = Place::Size(LabelWidth, RowHeight), .text = "Fundo", .align = TextAlign::Left});
    // No range is passed, so the slider keeps the kit's default one.
    writer.m_bgAlpha = kit::Slider(look, {.name = "BackgroundAlpha", .place = Place::Size(300, RowHeight)});
    kit::Label(look, {.place = Place::Size(190, RowHeight), .text = "Block input"});
    writer.m_shouldBlockInput = kit::Toggle(look, {.name = "BlockInput"});
}

// Steps and buttons follow one pattern: a choice among the existing entries beside its remove
// action, then the input for a new entry beside its add action. The two "Remover" buttons differ
// by node name and by the method they call.
void BuildDialog(Node& list, Writer& writer) {
    kit::Heading(list, {.text = "Dialog"});
    Node& steps = AddRow(list, "StepRow");
    writer.m_dialogList = AddChoice(steps, "Dialogs", "Step", 440);
    AddAction(steps, "RemoveLine", "Remover", Bind(writer, &Writer::RemoveLine), kit::Tone::Alert);
    Node& speaker = AddRow(list, "SpeakerRow");
    writer.m_speaker = AddChoice(speaker, "Speaker", "Speaker", 440);
    AddAction(speaker, "AddLine", "Nova fala", Bind(writer, &Writer::AddLine), kit::Tone::Primary);
    writer.m_dialogText =
        kit::TextInput(list, {.name = "DialogText", .place = kit::FullWidth(list, 240), .multiLine = true});

    Node& targets = AddRow(list, "TargetRow");
    writer.m_button = AddChoice(targets, "Buttons", "Button", 440);
    AddAction(targets, "RemoveButton", "Remover", Bind(writer, &Writer::RemoveButton), kit::Tone::Alert);
    Node& target = AddRow(list, "TargetNameRow");
    // Takes the place of a label of the same width, so that the name field lines up with inputs
    // that have one.
    kit::Spacer(target, LabelWidth);
    writer.m_buttonName = kit::TextInput(target, {.name = "ButtonName", .place = Place::Size(440, RowHeight)});
    AddAction(target, "AddButton", "Novo botão", Bind(writer, &Writer::AddButton), kit::Tone::Primary);

    kit::Heading(list, {.text = "Resumo"});
    // Starts blank, and the stored handle lets the writer set the text later. The top anchor keeps
    // the first line in place as the text grows downwards.
    writer.m_TotalDialog = kit::Body(
        list, {.name = "TotalDialog", .text = "", .size = 34, .align = TextAlign::Left, .anchor = TextAnchor::Top});
}

// The writer is added before the inputs are built, because both builders store handles in it and
// bind buttons to it. Both also fill the same list, so the order of the two calls is the order of
// the sections.
void BuildTutorialWriter(Scene& scene) {
    const authoring::ToolScreen tool = authoring::BuildToolScreen(scene, "Tutorial Writer", Writer::SceneName);
    auto& writer = tool.screen.Add<Writer>();
    kit::Button(tool.header.trailing, {.name = "Save",
                                       .place = Place::Size(240, 110),
                                       .text = "Salvar",
                                       .icon = "content-save",
                                       .onClick = Bind(writer, &Writer::Save)});
    BuildLesson(tool.list, writer);
    BuildDialog(tool.list, writer);
}

const SceneRegistration registration{Writer::SceneName, BuildTutorialWriter};

} // namespace
} // namespace QovGameLogic
