#pragma once
#include "game/prelude.h"

#include <set>

#include "game/tricks/cards/card_model.h"

namespace nd {
class ScrollView;
class Text;
} // namespace nd

namespace QovGameLogic {

class CardDragger;
class CardInfo;
class InGameNotificationController;
class ReorderableList;

/// The screen of the player's cards, from which the deck is played. It never changes the deck: a drag only sorts the
/// collection, and the reward screen is where a card joins the deck.
class AppTrickManager : public Component {
public:
    static constexpr const char* SceneName = "TricksManager";
    static constexpr const char* EmptyCardTag = "EmptyTrickCard";

    void SetTraining(const std::string& nextScene);
    /// Plays the deck as a challenge, or as the match of the tournament that is open.
    void PlayChallengeMode();
    void OnTournamentClick();
    void Close();

    /// Draws every card and the deck's points again.
    void UpdateLists();
    void OnCardInfoClick();
    void OnCloseCardInfoClick();
    /// Make every card refuse taps, and take them again.
    void DisableAfterTime() { ToggleCardInfoClick(false); }
    void EnableAfterTime() { ToggleCardInfoClick(true); }
    void RemoveEmptySpaces();

    void OnDragActiveCards();
    void OnDragCards(bool dropOnCancel);
    void OnDropCardOnCancel();
    /// Takes the card out again and says how one joins the deck: left there, it would seem to be played.
    void OnDropCardOnDeck();
    void OnDragEnded();

    void Wake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Ref<ReorderableList> playerSequenceList, activeTricksList, cancelArea;
    /// The empty slots behind the deck's cards.
    Ref<Node> shadowPlayerSequenceList;
    Ref<CardDragger> dragger;
    Ref<ScrollView> m_tricksScroll;

    Ref<Text> m_playerDeckPontuation, foundCount;
    Ref<Node> m_learnedTricksFocus;
    Ref<InGameNotificationController> notificationController;

    /// The back and play buttons, and whatever else leads off the screen.
    std::vector<Ref<Node>> waysOut;
    Ref<Node> m_trickTutorialHand;
    /// The face of the card that the hand points at, while it does.
    Ref<Node> m_pointedCard;

private:
    void Initialize();
    void FillDeck();
    void FillGrid(CardList cards, bool owned);
    CardInfo& AddCard(Node& parent, const CardPtr& card, bool owned);
    void ReturnToGrid(Node& card);
    void ToggleCardInfoClick(bool enabled);

    void CheckTutorial();
    void PointAtUpgradableCard();
    void SetOnTutorial(bool onTutorial);

    /// The ids of the tricks that are on the screen.
    std::set<int> tricks;
    bool isOnTutorial = false;
};

} // namespace QovGameLogic
