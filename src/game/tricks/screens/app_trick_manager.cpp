/*
 * Builds the screen of the deck and the collection, and handles taps, drags and the upgrade lesson
 * on it. Wake makes sure that the player's data is loaded before Initialize fills the deck, then
 * the owned cards, then the others; the order matters, because `tricks` collects the ids already
 * shown and the grid skips them. Drags move widgets between lists without writing to the player's
 * stored deck. During the lesson isOnTutorial locks the screen, LateUpdate keeps the hand on
 * m_pointedCard, and closing a card's panel decides whether the lesson goes on or the screen is
 * unlocked.
 */
#include "game/tricks/screens/app_trick_manager.h"

#include "game/app/start_up/mock_data.h"
#include "game/app/transition/loading_controller.h"
#include "game/competitions/inbox/app_activities.h"
#include "game/competitions/ticket_tournaments/tournament_manager.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/kit/kit.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/tricks/cards/card_model_comparer.h"
#include "game/tricks/data/trick_data.h"
#include "game/tricks/screens/card_dragger.h"
#include "game/tricks/screens/card_info.h"
#include "game/tricks/screens/reorderable_list.h"
#include "game/tricks/screens/upgrade_lessons.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/tutorial/views/tutorial_ui.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/badges/in_game_notification_controller.h"
#include "game/ui/badges/in_game_notification_view.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

constexpr float ScrollBackSeconds = 0.3f;

bool IsOverTournament() {
    return Scenes::IsLoaded("Tournament");
}

/// Tells the player when there is nothing to play.
bool CheckDeck() {
    if (!GameSettings::user->deckStats.empty()) return true;
    AlertBox::Alert(Localized("NeedOneTrickOnDeckAlertTitle"), Localized("NeedOneTrickOnDeckAlertText"));
    return false;
}

bool IsStarTrick(const CardInfo* widget) {
    return widget->profileTrick->trick->type == TrickType::Star;
}

// Only owned cards are clickable, so this picks an owned card with enough copies that is not a
// star's own and is below the top level. Coins are not considered.
bool SuitsUpgradeLesson(const CardInfo* widget) {
    const CardModel& card = *widget->profileTrick;
    return widget->IsClickable() && card.trick->actor == ActorList::Default && card.CanUp() && !card.MaxLevel();
}

void AddEmptySlot(Node& parent) {
    Node& slot =
        kit::Sketch(parent, "EmptySlot", Place::Size(0, 0), [](Painter& painter, Vec2 size) {
            // The height is worked out from the width by the card's proportions, so the slot's own
            // height plays no part.
            const Area card = Area{0, 0, size.x, size.x * kit::CardHeight / kit::CardWidth}.Inset(6);
            painter.Box(card, {.fill = kit::Ink.WithAlpha(0.45f), .radius = 22, .border = 4, .borderColor = kit::Dim});
            painter.Icon("cards", card.Centre(), 84, kit::Dim);
        }).node();
    slot.tag = AppTrickManager::EmptyCardTag;
}

} // namespace

void AppTrickManager::Wake() {
    if (MockData::alreadyLoaded) return Initialize();
    StartRoutine(MockData::SetMockData(Bind(this, &AppTrickManager::Initialize)));
}

void AppTrickManager::Initialize() {
    AnalyticsController::OnBoardEvent("ClickTricks", "24");
    cancelArea->node().SetActive(false);
    notificationController->ManualLoadNotifications();

    FillDeck();
    FillGrid(GameSettings::user->activatedTricks, true);
    // Taken between the two grids: `tricks` now holds the deck and the owned cards, and after the
    // next call it holds the rest too. With 3 cards in the deck, 10 more owned and 20 not owned,
    // the text gets 13 and 33.
    const int found = static_cast<int>(tricks.size());
    FillGrid(GameSettings::deactivatedTricks, false);
    foundCount->SetText(Localized("TricksFound", found, tricks.size()));

    // Must follow the deck and both grids, because AddCard registers each card's badge view with
    // the controller.
    notificationController->PopulateNotificationViews();
    UpdateLists();
    CheckTutorial();
}

void AppTrickManager::FillDeck() {
    const Profile& user = *GameSettings::user;
    for (const CardPtr& card : user.deckStats) {
        tricks.insert(card->trick->id);
        AddCard(*playerSequenceList->content, card, true);
    }
    // A deck longer than the player's limit still fits: 6 cards with a limit of 5 give 6 places.
    // With 3 cards and a limit of 5 there are 5 slots, and the 2 without a card stay visible.
    playerSequenceList->capacity = std::max<std::size_t>(user.maxDeckLenght, user.deckStats.size());
    for (std::size_t slot = 0; slot < playerSequenceList->capacity; ++slot) AddEmptySlot(*shadowPlayerSequenceList);
}

// Takes the list by value, because it removes and sorts entries and the player's own lists must
// keep theirs. Cards that are hidden or legendary are left out, and so are not counted unless they
// are in the deck.
void AppTrickManager::FillGrid(CardList cards, bool owned) {
    std::erase_if(cards, [](const CardPtr& card) {
        return card->trick->deactiveToPlayer || card->trick->rarity == RarityType::Legendary;
    });
    std::ranges::stable_sort(cards, CardModelComparer{});
    for (const CardPtr& card : cards) {
        // Skips a trick that is already on the screen. As the owned cards come first, a trick
        // found in both lists appears once, as owned.
        if (!tricks.insert(card->trick->id).second) continue;
        CardInfo& widget = AddCard(*activeTricksList->content, card, owned);
        // Makes the card draggable. Deck cards never get this component, and OnDropCardOnDeck
        // relies on that.
        if (owned) widget.node().Add<ReorderableListElement>();
    }
}

CardInfo& AppTrickManager::AddCard(Node& parent, const CardPtr& card, bool owned) {
    // The trick's name identifies its badge, so the tap below removes the notification under the
    // same id that the view is given. The closure holds its own copy, as it outlives this call.
    const std::string badgeId = card->trick->name;
    CardInfo& widget = CardInfo::Create(parent);
    widget.node().name = Format("Card{0}", card->trick->id);
    widget.SetData(card, {.isClickable = owned,
                          .isDeck = true,
                          .onClick = Guard(this,
                                           [this, badgeId] {
                                               OnCardInfoClick();
                                               notificationController->RemoveNotification(badgeId);
                                           }),
                          .onClose = Bind(this, &AppTrickManager::OnCloseCardInfoClick),
                          .look = {.viewType = CardViewType::EnoughtLevel},
                          .showXPBar = true});
    widget.SetDimmed(!owned);
    widget.notifiationView->notificationId = badgeId;
    notificationController->notificationViewList.push_back(widget.notifiationView);
    return widget;
}

void AppTrickManager::UpdateLists() {
    for (CardInfo* widget : node().GetAllInChildren<CardInfo>()) widget->UpdateCardData();
    m_playerDeckPontuation->SetText(Format("{0} pts", GameSettings::user->GetPlayerDeckTotalPoints()));
}

void AppTrickManager::ToggleCardInfoClick(bool enabled) {
    for (CardInfo* widget : node().GetAllInChildren<CardInfo>()) widget->ClickEnabled(enabled);
}

void AppTrickManager::RemoveEmptySpaces() {
    for (Node* slot : FindAllTagged(EmptyCardTag)) slot->Destroy();
}

void AppTrickManager::SetTraining(const std::string& nextScene) {
    // Checked first, so that an empty deck leaves the game mode and the way back unchanged.
    if (!CheckDeck()) return;
    GameManager::SelectCommonGame();
    Constants::BACK_TO_CREATE_CHALLENGE = true;
    GameAppDirector::currentModeToSet = GameMode::Training;
    LoadingController::AnimationIn(nextScene);
}

// The first case that applies wins: the lesson's first challenge, then the open tournament, then
// the menu's challenge. If there is no tournament and no menu, no match is started.
void AppTrickManager::PlayChallengeMode() {
    GameManager::SelectCommonGame();
    if (!isOnTutorial) Constants::BACK_TO_CREATE_CHALLENGE = true;

    if (!TutorialManager::IsTutorialAlreadyPlayed(UpgradeLessons::FirstChallenge)) {
        LoadingController::AnimationIn("GameScene");
        GameAppDirector::currentModeToSet = GameMode::Challenge;
        GameAppDirector::deckActor.type = ActorList::Tutorial;
        BaseGameController::isTutorial = true;
    } else if (IsOverTournament()) {
        if (CheckDeck()) TournamentManager::PlayTournamentAfterTricksSetup();
    } else if (AppMainMenu::Instance) {
        AppMainMenu::SendChallenge("LoadingGameMode");
    }
}

void AppTrickManager::OnTournamentClick() {
    Constants::BACK_TO_CREATE_CHALLENGE = true;
    AppMainMenu::OpenTournament();
    Scenes::Unload(SceneName);
}

void AppTrickManager::OnDestroy() {
    AppActivities::FreeMemory();
}

void AppTrickManager::Close() {
    GameAppDirector::currentModeToSet = GameMode::Training;
    // Over a tournament the player returns to that scene, so the menu is brought back only when
    // none is loaded.
    if (!IsOverTournament()) AppMainMenu::ShowScreen();
    Scenes::Unload(SceneName);
}

void AppTrickManager::OnDragActiveCards() {
    Node& content = *m_tricksScroll->content;
    Tween::MoveAnchored(content, {content.AnchoredPosition().x, 0}, ScrollBackSeconds).With(Ease::OutBack);

    // Worked out anew for each drag, so a refusal does not carry over. With a star in the deck,
    // dragging a second star closes the deck to drops, and dragging a Juggle card next opens it
    // again.
    const bool secondStar = IsStarTrick(dragger->selectedCard->Get<CardInfo>()) &&
                            std::ranges::any_of(playerSequenceList->content->GetAllInChildren<CardInfo>(), IsStarTrick);
    playerSequenceList->isDropable = !secondStar;
    if (secondStar) AlertBox::Alert(Localized("Warning"), Localized("You may have only one Qov Star per sequence"));
}

void AppTrickManager::OnDragCards(bool dropOnCancel) {
    SoundManager::instance()->PlaySound("getCard");
    // Keeps the list from scrolling under the dragged card until OnDragEnded switches it on again.
    m_tricksScroll->vertical = false;
    cancelArea->node().SetActive(true);
    cancelArea->isDropable = dropOnCancel;
}

void AppTrickManager::OnDropCardOnCancel() {
    // The dropped card is taken to be the first child, so the area must hold it, with nothing
    // placed before it.
    ReturnToGrid(cancelArea->content->Child(0));
}

void AppTrickManager::OnDropCardOnDeck() {
    // The deck's own cards carry no ReorderableListElement, so the one found is the card just
    // dropped. If deck cards had that component, a wrong card could be sent back.
    ReturnToGrid(playerSequenceList->content->GetInChildren<ReorderableListElement>()->node());
    AlertBox::Alert(Localized("TricksMyDeck"), Localized("TricksHowToEquip", Localized("RewardEquip")));
}

// The card goes to the front of the grid, not to its sorted place; UpdateLists does not sort it
// back.
void AppTrickManager::ReturnToGrid(Node& card) {
    card.SetParent(activeTricksList->content);
    card.MoveToFirst();
}

void AppTrickManager::OnDragEnded() {
    // Switches scrolling on without asking about the lesson, which needs it off. SetOnTutorial
    // disables the dragger for that time.
    m_tricksScroll->vertical = true;
    cancelArea->isDropable = false;
    cancelArea->node().SetActive(false);
}

void AppTrickManager::CheckTutorial() {
    if (TutorialManager::IsTutorialAlreadyPlayed(UpgradeLessons::PickACard[0])) return;
    // Returns before anything is marked as played, so the lesson can still start on a later visit,
    // once a card suits it.
    if (std::ranges::none_of(activeTricksList->content->GetAllInChildren<CardInfo>(), SuitsUpgradeLesson)) return;
    // Marked as soon as the lesson starts, not when it ends, so it does not start again on the
    // next visit.
    for (const char* lesson : UpgradeLessons::PickACard) TutorialManager::AddPlayedTutorial(lesson);
    SetOnTutorial(true);
    PointAtUpgradableCard();
}

void AppTrickManager::PointAtUpgradableCard() {
    const std::vector<CardInfo*> widgets = activeTricksList->content->GetAllInChildren<CardInfo>();
    const auto found = std::ranges::find_if(widgets, SuitsUpgradeLesson);
    // After an upgrade or a refresh no card may suit any more. The ways out are hidden by then, so
    // the screen must be unlocked or the player could not leave it.
    if (found == widgets.end()) return SetOnTutorial(false);

    Node& face = *(*found)->view->face;
    // The view moves only along an axis that is switched on.
    m_tricksScroll->vertical = true;
    m_tricksScroll->ScrollTo(face);
    m_tricksScroll->vertical = false;
    m_learnedTricksFocus->SetParent(&face);
    m_learnedTricksFocus->MoveToFirst();
    m_learnedTricksFocus->SetActive(true);
    m_pointedCard = face;
    // Places the hand at once instead of at the next update.
    LateUpdate();
}

void AppTrickManager::LateUpdate() {
    // The hand is left as it is when there is no card to point at, which is why
    // OnCloseCardInfoClick hides it itself.
    if (!m_pointedCard) return;
    // The hand waits while the card is out of the list's sight, and while the coach speaks over the screen: one
    // pointer at a time.
    const Vec2 centre = m_pointedCard->WorldBounds().Centre();
    m_trickTutorialHand->SetPosition({centre, 0});
    m_trickTutorialHand->SetActive(m_tricksScroll->node().WorldBounds().Contains(centre) && !TutorialUI::AnySpeaks());
}

// Locks or unlocks the whole screen. Every path that locks it must lead to a call with false, as
// PointAtUpgradableCard and OnCloseCardInfoClick do, because the ways out stay hidden until then.
void AppTrickManager::SetOnTutorial(bool onTutorial) {
    isOnTutorial = onTutorial;
    for (Node* way : waysOut) way->SetActive(!onTutorial);
    m_tricksScroll->vertical = !onTutorial;
    dragger->SetEnabled(!onTutorial);
    ProfileView::ToggleVisible(!onTutorial);
}

void AppTrickManager::OnCardInfoClick() {
    m_learnedTricksFocus->SetActive(false);
}

// Runs whenever a card's panel is closed, in or out of the lesson. If the player opened a card
// without enough copies, PressUpgrade was not given and the hand returns to a suitable card. Once
// it has been given, the closing talk follows, and later closes only unlock a screen that is still
// locked.
void AppTrickManager::OnCloseCardInfoClick() {
    m_pointedCard = nullptr;
    m_trickTutorialHand->SetActive(false);
    if (!TutorialManager::IsTutorialAlreadyPlayed(UpgradeLessons::PressUpgrade)) {
        // Another card was looked at, and the lesson still holds the screen.
        if (isOnTutorial) PointAtUpgradableCard();
    } else if (!TutorialManager::IsTutorialAlreadyPlayed(UpgradeLessons::WellDone)) {
        AnalyticsController::OnBoardEvent("DialogDravikTrickStarted", "26");
        // The screen is unlocked in the callback, so it stays locked while the coach speaks.
        TutorialManager::CallTutorial(this, UpgradeLessons::WellDone, {}, true, true, Guard(this, [this] {
                                          AnalyticsController::OnBoardEvent("DialogDravikTrickFinished", "27");
                                          SetOnTutorial(false);
                                      }));
    } else if (isOnTutorial) {
        SetOnTutorial(false);
    }
}

} // namespace QovGameLogic
