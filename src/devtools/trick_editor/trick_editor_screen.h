#pragma once

#include "game/prelude.h"

#include "game/tricks/data/deck_data.h"
#include "game/tricks/data/deck_path_list.h"
#include "game/tricks/data/trick_path_list.h"

namespace nd {
class Dropdown;
class InputField;
class Text;
} // namespace nd

namespace QovGameLogic {

/// The designers' screen for the trick and deck files of the authoring folders: make, copy, change, delete and try
/// tricks, and put them into decks. Nothing in the game opens it: start the development program with
/// `--scene TrickEditor`. A change reaches a file only on Save; a failed operation changes nothing and says so.
class TrickEditorScreen : public Component {
public:
    static constexpr const char* SceneName = "TrickEditor";

    void Start() override;

    void CreateNewTrick();
    void DuplicateTrick();
    void DeleteTrick();
    void SaveTrickData();
    void AddMovement();
    void DeleteMovement();
    /// Plays the trick as it is on screen, saved or not.
    void TestTrick();

    void CreateNewDeck();
    void DeleteDeck();
    void AddToDeck();
    void RemoveFromDeck();
    void SaveDeckData();

    [[nodiscard]] const TrickList& Tricks() const { return m_tricks; }
    [[nodiscard]] const TrickPathList& Index() const { return m_index; }
    [[nodiscard]] const std::vector<DeckPtr>& Decks() const { return m_decks; }
    [[nodiscard]] TrickPtr SelectedTrick() const;
    [[nodiscard]] DeckPtr SelectedDeck() const;

    Ref<Dropdown> trickList, rarity, trickType, star, movementList, movementTemplate, deckList;
    Ref<InputField> trickName, deckName;
    Ref<Text> movements, deckTricks;

private:
    /// Why an operation changed nothing.
    void Say(std::string message);
    void Connect();
    void Reload();
    void FillTrickList(int selected);
    void FillDeckList(int selected);
    void ShowTrick();
    void ShowDeck();

    TrickPathList m_index;
    TrickList m_tricks;
    DeckPathList m_deckIndex;
    std::vector<DeckPtr> m_decks;
    /// One of each movement name, to start a new movement from.
    std::vector<MovementPtr> m_templates;
};

} // namespace QovGameLogic
