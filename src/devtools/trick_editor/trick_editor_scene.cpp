// The screen of the trick editor.

#include "devtools/authoring/tool_form.h"
#include "devtools/trick_editor/trick_editor_screen.h"

namespace QovGameLogic {
namespace {

using Editor = TrickEditorScreen;
using authoring::AddAction;
using authoring::AddChoice;
using authoring::AddRow;
using authoring::RowHeight;

// Builds the trick section from top to bottom: the choice of a trick, its name and properties, its
// movements, then the actions on the whole trick. Each input's handle goes into the editor, which
// the buttons call without passing any values.
void BuildTrick(Node& list, Editor& editor) {
    kit::Heading(list, {.text = "Truques"});
    editor.trickList = kit::Dropdown(list, {.name = "Tricks", .place = kit::FullWidth(list, RowHeight)});
    Node& name = AddRow(list, "NameRow");
    editor.trickName = kit::TextInput(name, {.name = "TrickName", .place = Place::Size(440, RowHeight)});
    AddAction(name, "CreateNewTrick", "Novo", Bind(editor, &Editor::CreateNewTrick), kit::Tone::Primary);
    AddAction(name, "DuplicateTrick", "Duplicar", Bind(editor, &Editor::DuplicateTrick));
    editor.rarity = AddChoice(AddRow(list, "RarityRow"), "Rarity", "Rarity");
    editor.trickType = AddChoice(AddRow(list, "TypeRow"), "TrickType", "Type");
    editor.star = AddChoice(AddRow(list, "StarRow"), "Star", "Star");

    kit::Heading(list, {.text = "Movimentos"});
    // A read-only text that starts empty, for the editor to fill. The choice in the next row is a
    // separate widget, so a change to the movements concerns both.
    editor.movements = kit::Body(list, {.name = "Movements", .text = "", .size = 32, .align = TextAlign::Left});
    Node& chosen = AddRow(list, "MovementRow");
    editor.movementList = AddChoice(chosen, "MovementList", "Step", 480);
    AddAction(chosen, "DeleteMovement", "Remover", Bind(editor, &Editor::DeleteMovement), kit::Tone::Alert);
    Node& added = AddRow(list, "TemplateRow");
    // "Novo" is the label of this choice, not a button as in the name row; the button that adds
    // the movement is "Adicionar".
    editor.movementTemplate = AddChoice(added, "MovementTemplate", "Novo", 480);
    AddAction(added, "AddMovement", "Adicionar", Bind(editor, &Editor::AddMovement), kit::Tone::Primary);

    Node& actions = AddRow(list, "TrickActions");
    // The deck section has a "Salvar" and a "Deletar" too, so the node names are what tell the
    // trick's buttons from the deck's.
    AddAction(actions, "SaveTrickData", "Salvar", Bind(editor, &Editor::SaveTrickData), kit::Tone::Primary);
    AddAction(actions, "TestTrick", "Testar", Bind(editor, &Editor::TestTrick), kit::Tone::Gem);
    AddAction(actions, "DeleteTrick", "Deletar", Bind(editor, &Editor::DeleteTrick), kit::Tone::Alert);
}

// Builds the deck section, with its own choice, text and save action. The two trick buttons name
// no trick or deck, so the editor has to work out both from its widgets or its own state.
void BuildDeck(Node& list, Editor& editor) {
    kit::Heading(list, {.text = "Decks"});
    editor.deckList = kit::Dropdown(list, {.name = "Decks", .place = kit::FullWidth(list, RowHeight)});
    editor.deckTricks = kit::Body(list, {.name = "DeckTricks", .text = "", .size = 32, .align = TextAlign::Left});
    Node& tricks = AddRow(list, "DeckTrickRow");
    AddAction(tricks, "AddToDeck", "+ Truque", Bind(editor, &Editor::AddToDeck), kit::Tone::Primary);
    AddAction(tricks, "RemoveFromDeck", "- Truque", Bind(editor, &Editor::RemoveFromDeck), kit::Tone::Alert);
    AddAction(tricks, "SaveDeckData", "Salvar", Bind(editor, &Editor::SaveDeckData), kit::Tone::Primary);
    Node& made = AddRow(list, "DeckNameRow");
    // The name field shares its row with the create and delete actions, while saving sits with the
    // trick buttons above.
    editor.deckName = kit::TextInput(made, {.name = "DeckName", .place = Place::Size(440, RowHeight)});
    AddAction(made, "CreateNewDeck", "Novo", Bind(editor, &Editor::CreateNewDeck), kit::Tone::Primary);
    AddAction(made, "DeleteDeck", "Deletar", Bind(editor, &Editor::DeleteDeck), kit::Tone::Alert);
}

// The editor has to exist first, because both builders write handles into it and bind their
// buttons to it. The header gets no save button here, since tricks and decks are saved by separate
// actions within their sections.
void BuildTrickEditor(Scene& scene) {
    const authoring::ToolScreen tool = authoring::BuildToolScreen(scene, "Trick Editor", Editor::SceneName);
    auto& editor = tool.screen.Add<Editor>();
    // Both sections go into one list, so the order of these calls puts the decks after the tricks.
    BuildTrick(tool.list, editor);
    BuildDeck(tool.list, editor);
}

// Registers the scene under the same name that BuildToolScreen receives, so both follow if
// SceneName changes.
const SceneRegistration registration{Editor::SceneName, BuildTrickEditor};

} // namespace
} // namespace QovGameLogic
