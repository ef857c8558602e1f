/*
 * Keeps the authored tricks and decks in memory, shows the selected one of each and writes the
 * designers' edits into it. Start fills the fixed choices, connects the widgets and has Reload
 * read the files; after that a change goes to the object in m_tricks or m_decks, and a Fill or
 * Show method brings the widgets up to date. The dropdowns work by position, so option n has to
 * stand for element n, and whatever adds or removes an element must refill its list.
 */
#include "devtools/trick_editor/trick_editor_screen.h"

#include "devtools/authoring/authoring_folders.h"
#include "devtools/trick_editor/trick_editor_controller.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/app/start_up/mock_data.h"
#include "game/tricks/data/record_files.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

/// Also from the answer to a question, while that alert is still up and would drop another.
Routine Refuse(std::string message) {
    while (AlertBox::ModalAlertIsOpen()) co_await NextFrame();
    AlertBox::Alert(Localized("Warning"), message);
}

// A name stands at the position of its value in EnumValues, which lets the star handler turn a
// chosen position back into an actor.
template <class E>
std::vector<std::string> NamesOf() {
    std::vector<std::string> names;
    for (const E value : EnumValues<E>()) names.push_back(ToText(value));
    return names;
}

std::string Summary(const MovementData& movement) {
    return Format("{0} · {1} · {2} · {3}", movement.name, movement.type, movement.bodyPart, movement.movementSide);
}

} // namespace

void TrickEditorScreen::Say(std::string message) {
    // The routine takes over the text, since it may wait many frames after the caller has
    // returned.
    StartRoutine(Refuse(std::move(message)));
}

// FillTrickList gives an empty list the value 0, and 0 is not below a size of 0, so having no
// trick comes out as null. Callers have to test for it.
TrickPtr TrickEditorScreen::SelectedTrick() const {
    const int selected = trickList->Value();
    return selected < std::ssize(m_tricks) ? m_tricks[selected] : nullptr;
}

DeckPtr TrickEditorScreen::SelectedDeck() const {
    const int selected = deckList->Value();
    return selected < std::ssize(m_decks) ? m_decks[selected] : nullptr;
}

void TrickEditorScreen::Start() {
    // A trick is tried by the player of this device, who must be loaded first when the editor opened the game.
    if (!MockData::alreadyLoaded) StartRoutine(MockData::SetMockData({}));
    authoring::FindAuthoringFolders();
    // The choices must be there before Reload, which ends in ShowTrick selecting among them by
    // position.
    rarity->options = NamesOf<RarityType>();
    trickType->options = NamesOf<TrickType>();
    star->options = NamesOf<ActorList>();
    Connect();
    Reload();
}

void TrickEditorScreen::Connect() {
    trickList->onChanged.Add(this, [this](int) { ShowTrick(); });
    deckList->onChanged.Add(this, [this](int) { ShowDeck(); });
    trickName->onEndEdit.Add(this, [this](const std::string& name) {
        if (const TrickPtr trick = SelectedTrick(); trick && !name.empty()) trick->name = name;
        // The label contains the name, so it is built again. An empty name was not taken, and the
        // refill then puts the trick's own name back into the field.
        FillTrickList(trickList->Value());
    });
    // Here and for the trick type the chosen position is cast straight to the enum, and ShowTrick
    // casts it back, so both enums have to count from 0 in the order of EnumValues.
    rarity->onChanged.Add(this, [this](int value) {
        if (const TrickPtr trick = SelectedTrick()) trick->rarity = static_cast<RarityType>(value);
    });
    trickType->onChanged.Add(this, [this](int value) {
        if (const TrickPtr trick = SelectedTrick()) trick->type = static_cast<TrickType>(value);
    });
    // The actor goes through EnumValues in both directions, so its numbers need not match the
    // positions.
    star->onChanged.Add(this, [this](int value) {
        if (const TrickPtr trick = SelectedTrick()) trick->actor = EnumValues<ActorList>().at(value);
    });
}

// Fills tricks, templates and decks afresh from the files that the indexes name. An index that
// cannot be written back is only logged, and loading goes on.
void TrickEditorScreen::Reload() {
    // Both indexes drop the files that have gone since they were written.
    if (!m_index.LoadForAuthoring()) Log::Warn("The trick index could not be written back");
    m_tricks.clear();
    m_templates.clear();
    std::set<std::string> seen;
    for (const std::string& path : m_index.trickPathList) {
        TrickPtr trick = record_files::Parse<TrickData>(record_files::ReadAuthored(TrickData::trickPath, path));
        // A file that gives no trick is left out, so positions in m_tricks need not agree with
        // those in the index.
        if (!trick) continue;
        for (const MovementPtr& movement : trick->movementList) {
            // The insertion succeeds only for a name not met before, so the first movement of each
            // name becomes the template. It is the very object its trick holds, which is why
            // AddMovement copies it.
            if (movement && seen.insert(movement->name).second) m_templates.push_back(movement);
        }
        m_tricks.push_back(std::move(trick));
    }
    movementTemplate->options.clear();
    for (const MovementPtr& movement : m_templates) movementTemplate->options.push_back(movement->name);

    if (!m_deckIndex.LoadDeckPathList()) Log::Warn("The deck index could not be written back");
    m_decks = DeckData::LoadDeckList(m_deckIndex.decksPathList);
    // FillDeckList reads each entry without a check, so null ones have to go first.
    std::erase(m_decks, nullptr);
    FillTrickList(0);
    FillDeckList(0);
}

void TrickEditorScreen::FillTrickList(int selected) {
    trickList->options.clear();
    for (const TrickPtr& trick : m_tricks) trickList->options.push_back(Format("{0} {1}", trick->id, trick->name));
    // With 3 tricks a wish for 5 becomes 2. With none, the inner max turns -1 into 0, which keeps
    // the clamp's bounds in order.
    trickList->SetValue(std::clamp(selected, 0, std::max(0, static_cast<int>(m_tricks.size()) - 1)), Notify::No);
    ShowTrick();
}

void TrickEditorScreen::FillDeckList(int selected) {
    deckList->options.clear();
    for (const DeckPtr& deck : m_decks) deckList->options.push_back(deck->filePath);
    deckList->SetValue(std::clamp(selected, 0, std::max(0, static_cast<int>(m_decks.size()) - 1)), Notify::No);
    ShowDeck();
}

// Copies the selected trick into the widgets. Notify::No keeps this from running the handlers that
// write to the trick.
void TrickEditorScreen::ShowTrick() {
    const TrickPtr trick = SelectedTrick();
    movementList->options.clear();
    // Without a trick, rarity, type and star keep what they last showed.
    if (!trick) {
        trickName->SetValue("", Notify::No);
        movements->SetText("");
        return;
    }
    trickName->SetValue(trick->name, Notify::No);
    rarity->SetValue(static_cast<int>(trick->rarity), Notify::No);
    trickType->SetValue(static_cast<int>(trick->type), Notify::No);
    const std::vector<ActorList> stars = EnumValues<ActorList>();
    star->SetValue(static_cast<int>(std::ranges::find(stars, trick->actor) - stars.begin()), Notify::No);
    std::string lines;
    for (std::size_t at = 0; at < trick->movementList.size(); ++at) {
        const MovementData& movement = *trick->movementList[at];
        movementList->options.push_back(Format("{0}. {1}", at, movement.name));
        lines += Format("{0}. {1}\n", at, Summary(movement));
    }
    // Selects the last movement, which is the new one after AddMovement; an empty list gives 0
    // instead of -1.
    movementList->SetValue(std::max(0, static_cast<int>(trick->movementList.size()) - 1), Notify::No);
    movements->SetText(lines.empty() ? "Sem movimentos" : lines);
}

void TrickEditorScreen::ShowDeck() {
    const DeckPtr deck = SelectedDeck();
    std::vector<std::string> ids;
    if (deck) {
        for (const int id : deck->trickIdList) ids.push_back(ToText(id));
    }
    // No deck leaves the text blank, a deck without tricks says so, and ids 3 and 7 read "3, 7".
    deckTricks->SetText(deck ? (ids.empty() ? "Deck vazio" : Join(ids, ", ")) : "");
}

void TrickEditorScreen::CreateNewTrick() {
    const TrickPtr made = TrickData::CreateNewTrick(m_index, m_tricks, trickName->Value());
    if (!made) return Say("Não foi possível criar o truque");
    m_tricks.push_back(made);
    // The new trick stands last, so the size less one selects it.
    FillTrickList(static_cast<int>(m_tricks.size()) - 1);
}

void TrickEditorScreen::DuplicateTrick() {
    const TrickPtr original = SelectedTrick();
    // Having no selection ends in the same message as a failed copy.
    const TrickPtr copy = original ? TrickData::DuplicateTrick(m_index, m_tricks, *original) : nullptr;
    if (!copy) return Say("Não foi possível duplicar o truque");
    m_tricks.push_back(copy);
    FillTrickList(static_cast<int>(m_tricks.size()) - 1);
}

void TrickEditorScreen::DeleteTrick() {
    const TrickPtr trick = SelectedTrick();
    if (!trick) return;
    // Holds the trick itself and not its position, so the answer still concerns the same trick if
    // the selection has changed meanwhile.
    const auto remove = Guard(this, [this, trick] {
        if (!TrickData::DeleteTrick(m_index, *trick)) return Say("Não foi possível deletar o truque");
        std::erase(m_tricks, trick);
        FillTrickList(0);
    });
    AlertBox::Alert("Warning", "Você deseja realmente deletar? Ação não pode ser desfeita", AlertBox::ALERT_YN, {},
                    remove);
}

void TrickEditorScreen::SaveTrickData() {
    if (const TrickPtr trick = SelectedTrick(); trick && !TrickData::SaveTrickData(*trick))
        Say("Não foi possível salvar o truque");
}

void TrickEditorScreen::AddMovement() {
    const TrickPtr trick = SelectedTrick();
    const int chosen = movementTemplate->Value();
    if (!trick || chosen >= std::ssize(m_templates)) return;
    trick->movementList.push_back(MovementData::AddMovementCopyToTrick(*m_templates[chosen]));
    ShowTrick();
}

void TrickEditorScreen::DeleteMovement() {
    const TrickPtr trick = SelectedTrick();
    // ShowTrick adds one option per movement, so the chosen position is also the index in the
    // trick's list.
    if (trick && MovementData::DeleteMovement(trick->movementList, movementList->Value())) ShowTrick();
}

void TrickEditorScreen::TestTrick() {
    const TrickPtr trick = SelectedTrick();
    if (!trick || trick->movementList.empty()) return Say("Um truque sem movimentos não se joga");
    // The match comes on top, and the editor, which would take its touches, waits until it has gone.
    node().SetActive(false);
    // The temporary controller only supplies the name of the match scene. Unloading a scene of
    // another name must not bring the editor back.
    Scenes::OnUnloaded().Add(this, [this, match = TrickEditorController{}.scene](const std::string& unloaded) {
        if (unloaded == match) node().SetActive(true);
    });
    // Lasts to the end of the method, so the trick is handed over while the barrier still stands.
    const WakeBarrier barrier;
    auto& tester = Node::Create("TrickTest").Add<TrickEditorController>();
    // The test gets a TrickData of its own, copied with the edits that are not saved yet.
    tester.currentTestTrick = std::make_shared<TrickData>(*trick);
}

void TrickEditorScreen::CreateNewDeck() {
    // The star dropdown has a second use here: besides the selected trick's actor it gives the
    // owner of a new deck.
    const ActorList owner = EnumValues<ActorList>().at(star->Value());
    const DeckPtr deck = DeckData::CreateNewDeck(m_deckIndex, owner, deckName->Value());
    if (!deck) return Say("Não foi possível criar o deck");
    m_decks.push_back(deck);
    FillDeckList(static_cast<int>(m_decks.size()) - 1);
}

void TrickEditorScreen::DeleteDeck() {
    const DeckPtr deck = SelectedDeck();
    if (!deck) return;
    // The deck leaves the list only after the deletion has worked; unlike for a trick, no question
    // comes first.
    if (!DeckData::DeleteDeck(m_deckIndex, *deck)) return Say("Não foi possível deletar o deck");
    std::erase(m_decks, deck);
    FillDeckList(0);
}

void TrickEditorScreen::AddToDeck() {
    const DeckPtr deck = SelectedDeck();
    const TrickPtr trick = SelectedTrick();
    if (!deck || !trick) return;
    // Changes only the deck in memory; SaveDeckData is the step that stores it.
    deck->AddDeckTrick(trick->id);
    ShowDeck();
}

void TrickEditorScreen::RemoveFromDeck() {
    const DeckPtr deck = SelectedDeck();
    const TrickPtr trick = SelectedTrick();
    if (!deck || !trick) return;
    deck->RemoveDeckTrick(trick->id);
    ShowDeck();
}

void TrickEditorScreen::SaveDeckData() {
    if (const DeckPtr deck = SelectedDeck(); deck && !DeckData::SaveDeckData(*deck))
        Say("Não foi possível salvar o deck");
}

} // namespace QovGameLogic
