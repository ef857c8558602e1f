/*
 * Drives the trick collection screen and the trick panel as a player would, with taps, holds and
 * drags, and compares what they show with the state in GameSettings. Most upgrade tests have two
 * sides to keep in step, the game's own card counts and coins and the service's, and a spy on the
 * service delays or refuses its answers. Tests arrange the static state first and open the screen
 * or panel afterwards, since a card's widgets are looked up only once they are showing. Waits
 * after opening and closing let the transitions finish before positions are read.
 */
#include "driver/screen_reader.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/kit/views/card_view.h"
#include "game/kit/views/styled_button.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/tricks/data/trick_data.h"
#include "game/tricks/screens/app_trick_info.h"
#include "game/tricks/screens/app_trick_manager.h"
#include "game/tricks/screens/card_dragger.h"
#include "game/tricks/screens/card_info.h"
#include "game/tricks/screens/reorderable_list.h"
#include "game/ui/badges/in_game_notification_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "support/game_test.h"
#include "support/service_spy.h"

namespace QovGameLogic {
namespace {

using driving::Screen::ShowsText;

/// Owned from the start, and outside the deck.
constexpr int Spare = 50;
constexpr int StarTrick = 166;
const std::string UpgradePath = protocol::FunctionPath("UpgradeItem");

class TrickScreensTest : public GameTest {
protected:
    static AppTrickManager& Manager() { return *FindComponent<AppTrickManager>(); }
    static CardModel& Card(int id) { return *GameSettings::GetCardModel(id); }
    static Vec2 PlaceOf(std::string_view name) { return FindNode(name)->WorldBounds().Centre(); }

    // Reads the ids from the widgets in the list's content, so it gives what is shown and in which
    // order, not what the settings hold.
    static std::vector<int> IdsIn(const ReorderableList& list) {
        std::vector<int> ids;
        for (CardInfo* widget : list.content->GetAllInChildren<CardInfo>())
            ids.push_back(widget->profileTrick->trick->id);
        return ids;
    }

    /// Gives the spare card seven copies, on both sides.
    void CollectCopies() {
        // The service grants its copies first, then the local count is set to match and the coins
        // are taken from the service's balance. Tests that later compare the two balances need
        // them equal here.
        Call("GrantSpecificTrainingLoot");
        Card(Spare).cards = 7;
        GameSettings::coins = ServerBalance("SC");
    }

    void OpenScreen() {
        Open("TricksManager");
        driver.Wait(0.5f);
    }

    // Goes straight to the panel without the collection screen, so it works for a card that the
    // grid leaves out, such as a star or a lesson's trick.
    void OpenPanel(int id) {
        AppTrickInfo::OpenTrickInfo(GameSettings::GetCardModel(id), nullptr, false, {});
        driver.Wait(0.5f);
    }

    /// Where the card of that name shows, once the page has scrolled it into sight, as a player would, and come to
    /// rest there.
    Vec2 InSight(std::string_view name) {
        EXPECT_TRUE(driving::Screen::Reach(name)) << name << " cannot be brought into sight";
        driver.Wait(0.5f);
        return PlaceOf(name);
    }

    /// Holds the card until it lifts, and then, once the page has scrolled back to the deck, carries it to where that
    /// place is then.
    void Carry(Vec2 from, const std::function<Vec2()>& to) {
        Input::FeedPress(from);
        driver.Wait(0.8f);
        const Vec2 drop = to();
        Input::FeedMove(drop);
        driver.Wait(0.4f);
        Input::FeedRelease(drop);
        Settle();
    }
    // For a drop point that the scrolling doesn't move. The point is fixed before the press, so a
    // place on the page itself needs the other overload, which asks for it after the lift.
    void Carry(Vec2 from, Vec2 to) {
        Carry(from, [to] { return to; });
    }
};

TEST_F(TrickScreensTest, TheGridShowsEachOrdinaryTrickOnceOwnedFirstAndScrollsToTheLast) {
    Start();
    GameSettings::AddCardToTrick(StarTrick, 1);
    // The spare card is now reachable through a second list as well, and the grid must still show
    // it once.
    GameSettings::deactivatedTricks.push_back(GameSettings::GetCardModel(Spare));
    OpenScreen();

    const std::vector<int> ids = IdsIn(*Manager().activeTricksList);
    EXPECT_EQ(std::vector(ids.begin(), ids.begin() + 2), (std::vector{51, Spare}));
    EXPECT_EQ(std::ranges::count(ids, Spare), 1);
    for (const int id : ids) {
        EXPECT_FALSE(Card(id).trick->deactiveToPlayer || Card(id).trick->rarity == RarityType::Legendary) << id;
        // Level 0 stands for a card not yet owned: it is listed, but a tap on it does nothing.
        EXPECT_EQ(FindNode(Format("Card{0}", id))->Get<CardInfo>()->IsClickable(), Card(id).level > 0) << id;
    }
    EXPECT_EQ(IdsIn(*Manager().playerSequenceList), GameSettings::trickListIDs);

    // Position 0 is the far end of the scroll. World y grows upwards, so the last card is clear of
    // the navigation bar when its lower edge is above the bar's upper one.
    Manager().m_tricksScroll->SetVerticalPosition(0);
    EXPECT_GT(FindNode(Format("Card{0}", ids.back()))->WorldBounds().min.y,
              FindNode("Navigation")->WorldBounds().max.y);
}

TEST_F(TrickScreensTest, ATapOpensACardAHoldCarriesItAndAMoveScrolls) {
    Start();
    GameSettings::user->maxDeckLenght = 5;
    InGameNotificationController::NewNotification(Card(Spare).trick->name, "TricksManager", 1);
    OpenScreen();
    // Taken by value, so the checks after the two drops compare with the deck as it was, not with
    // the live list.
    const std::vector<int> deck = GameSettings::trickListIDs;

    // On a small phone the deck's second row of slots leaves the collection below the page's first sight.
    Carry(InSight("Card50"), [] { return PlaceOf("Card46"); });
    driver.Run("until text comes out of a bag");
    driver.Tap("OK");
    driver.Wait(1);
    Carry(InSight("Card51"), {540, 120});
    EXPECT_EQ(IdsIn(*Manager().activeTricksList).front(), 51);
    EXPECT_EQ(IdsIn(*Manager().playerSequenceList), deck);
    EXPECT_EQ(GameSettings::trickListIDs, deck);

    const Vec2 from = InSight("Card50");
    const float scrolled = Manager().m_tricksScroll->VerticalPosition();
    // The finger leaves before the hold can lift the card, so the page takes the drag. Moving up
    // brings later cards in, and the position falls towards 0.
    driver.DragBetween(from, from + Vec2{0, 300}, 0.5f);
    EXPECT_LT(Manager().m_tricksScroll->VerticalPosition(), scrolled);
    EXPECT_FALSE(AppTrickInfo::openned);

    driver.Tap("Card50");
    EXPECT_EQ(AppTrickInfo::card, GameSettings::GetCardModel(Spare));
    // The notification was filed under the trick's name; opening its card clears it, and with it
    // the screen's total.
    EXPECT_EQ(InGameNotificationController::GetRootChildCountTotal("TricksManager"), 0);
}

TEST_F(TrickScreensTest, ACardDroppedWhereItWasPickedUpStaysPut) {
    Start();
    OpenScreen();
    const std::vector<int> before = IdsIn(*Manager().activeTricksList);
    Carry(PlaceOf("Card50"), PlaceOf("Card50"));
    EXPECT_EQ(IdsIn(*Manager().activeTricksList), before);
}

TEST_F(TrickScreensTest, APressThatStraysMoreThanTwentyPointsScrollsAndOneWithinLifts) {
    Start();
    OpenScreen();
    // Points moved before the hold is long enough to lift, and whether the card is lifted then.
    for (const auto& [moved, lifts] : {std::pair{21.0f, false}, std::pair{20.0f, true}}) {
        SCOPED_TRACE(moved);
        // Read again in each round, because the first one scrolls the grid and the card no longer
        // stands where it did.
        const Vec2 from = PlaceOf("Card50");
        const float scrolled = Manager().m_tricksScroll->VerticalPosition();
        Input::FeedPress(from);
        driver.Wait(0.1f);
        Input::FeedMove(from + Vec2{0, moved});
        // With the 0.1 seconds before the move, this outlasts the hold that lifts a card. At 21
        // points the press has already become a scroll; 20 is still within the limit.
        driver.Wait(0.3f);
        EXPECT_EQ(Manager().dragger->selectedCard != nullptr, lifts);
        if (!lifts) {
            EXPECT_NE(Manager().m_tricksScroll->VerticalPosition(), scrolled) << "the grid did not scroll";
        }
        Input::FeedRelease(from + Vec2{0, moved});
        Settle();
        driver.Wait(1);
    }
}

TEST_F(TrickScreensTest, ThePanelNamesTheTrickInThePlayersLanguage) {
    // One from the catalogue, and one of the lessons' own, which the catalogue leaves out.
    constexpr int LessonTrick = 5;
    Start();
    GameSettings::AddCardToTrick(LessonTrick, 1);
    LocalizationManager::ChangeLanguage("pt-BR");
    for (const int id : {Spare, LessonTrick}) {
        OpenPanel(id);
        // The title is drawn in capitals either way.
        EXPECT_EQ(ToUpper(FindComponent<AppTrickInfo>()->title->GetText()), ToUpper(Localized(Format("Trick_{0}", id))))
            << id;
        AppTrickInfo::CloseTrickInfo();
        driver.Wait(0.5f);
    }
}

TEST_F(TrickScreensTest, TrainingNeedsACardAndRunsUnderTheCommonController) {
    Start();
    OpenScreen();
    // Empties the deck and keeps the old one, so the first tap meets a message to dismiss and the
    // second, with the cards back, starts training.
    const CardList deck = std::exchange(GameSettings::user->deckStats, {});
    driver.Tap("TrainButton");
    driver.Tap("OK");

    GameSettings::user->deckStats = deck;
    // A different controller is left set on purpose: the tap has to replace it, not merely find
    // the right one.
    GameManager::GameControllerType = GameControllerTypes::Tournament;
    driver.Tap("TrainButton");
    EXPECT_EQ(GameManager::GameControllerType, GameControllerTypes::CommonGame);
    EXPECT_EQ(GameAppDirector::currentModeToSet, GameMode::Training);
}

TEST_F(TrickScreensTest, BeforeItsLessonThePlayButtonStartsAPracticeRun) {
    Start();
    OpenScreen();
    // Turned on after the screen has opened, so that it is in force for the tap on the play
    // button. The match that follows is a challenge against the tutorial's actor.
    TutorialManager::playTutorial = true;
    driver.Tap("PlayDeckButton");
    driver.Until("the match", [] { return GameManager::Instance() != nullptr; });
    EXPECT_EQ(GameAppDirector::currentModeToSet, GameMode::Challenge);
    EXPECT_EQ(GameAppDirector::deckActor.type, ActorList::Tutorial);
}

TEST_F(TrickScreensTest, TheUpgradeLessonBringsItsCardIntoView) {
    Start();
    TutorialManager::playTutorial = true;
    TutorialManager::AddPlayedTutorial("Tutorial RivalRematch");
    // Fills the grid with owned cards so the lesson has to search among many. Some ids in the
    // range have no card, hence the null check.
    for (int id = 52; id < 94; ++id) {
        if (GameSettings::GetCardModel(id)) GameSettings::AddCardToTrick(id, 1);
    }
    // Takes the first epic card among the owned ones, comparing by rarity through the projection.
    // The result is dereferenced at once, so the loop above must have given at least one.
    const CardPtr epic = *std::ranges::find(GameSettings::user->activatedTricks, RarityType::Epic,
                                            [](const CardPtr& card) { return card->trick->rarity; });
    epic->cards = 2;
    OpenScreen();
    EXPECT_FALSE(FindNode("BackButton"));
    // Taps where the hand stands rather than the card by name, which shows that the hand points at
    // the card and that the card is in sight.
    driver.TapAt(Vec2{Manager().m_trickTutorialHand->Position()});
    EXPECT_EQ(AppTrickInfo::card, epic);
}

TEST_F(TrickScreensTest, AnUpgradeIsMirroredEvenWhenThePanelHasGone) {
    Start();
    CollectCopies();
    ServiceSpy spy;
    // The answer comes a second after the request, by which time the scene has been replaced and
    // the panel is gone.
    spy.Delay(UpgradePath, 1);
    const int coins = GameSettings::coins;
    OpenPanel(Spare);
    driver.Tap("UpgradeButton");
    Open(Stage, LoadMode::Single);

    // The request carries the level before the upgrade, as text, and the card ends at 2. The price
    // of that first step is 40 coins.
    EXPECT_EQ(spy.Sent(UpgradePath).at(0)["level"].Dump(), R"("1")");
    EXPECT_NE(spy.Sent(UpgradePath).at(0)["chargeKey"].AsString(), "") << "a retry of it is charged once";
    EXPECT_EQ(Card(Spare).level, 2);
    EXPECT_EQ(GameSettings::coins, coins - 40);
    EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));
    EXPECT_FALSE(AppTrickInfo::openned);
}

TEST_F(TrickScreensTest, AnUpgradeThatCannotBeMadeSaysSoAndChangesNothing) {
    Start();
    ServiceSpy spy;
    // The cases run in order in one game, each arranged over what the last one left. The final one
    // has 39 coins, one short of the price.
    const std::pair<std::string, Action> cases[] = {
        {"more copies", [] { Card(Spare).level = 2, Card(Spare).cards = 5; }},
        {"You need more copies of this card.", [] { Card(Spare).level = 1; }},
        {"could not be upgraded", [&] { spy.Refuse(UpgradePath); }},
        // After a failure the service's single copy is read back, so the panel would not ask again.
        {Localized("ErrorOnWatchVideoTitle"), [&] { spy.Delay(UpgradePath, 50), Card(Spare).cards = 5; }},
        {"coins", [] { GameSettings::coins = 39, Card(Spare).cards = 5; }},
    };
    for (const auto& [said, arrange] : cases) {
        SCOPED_TRACE(said);
        arrange();
        // Taken after the arranging, so it holds the state that the failed upgrade must leave
        // alone.
        const std::pair before{Card(Spare).level, GameSettings::coins};
        OpenPanel(Spare);
        driver.Tap("UpgradeButton");
        // The delayed answer would take 50 seconds and the alert must come within 45, so there it
        // is the game that gives up waiting.
        driver.Until(
            "an alert", [] { return Scenes::IsLoaded("AlertScreen"); }, 45);
        Settle();
        EXPECT_TRUE(ShowsText(said));
        EXPECT_EQ(std::pair(Card(Spare).level, GameSettings::coins), before);
        Scenes::Unload("AlertScreen");
        AppTrickInfo::CloseTrickInfo();
        Settle();
    }
}

TEST_F(TrickScreensTest, AnUpgradeWhoseAnswerCameTooLateIsShownAsTheServiceMadeIt) {
    Start();
    CollectCopies();
    ServiceSpy spy;
    // Longer than the link waits for an answer, so the alert comes although the service has made
    // the upgrade. The level and coins must then be those of the service, not those from before
    // the tap.
    spy.Delay(UpgradePath, platform::ServiceLink::DeadRequestSeconds + 10);
    OpenPanel(Spare);
    driver.Tap("UpgradeButton");
    driver.Until(
        "an alert", [] { return Scenes::IsLoaded("AlertScreen"); }, 80);
    Settle();
    EXPECT_EQ(Card(Spare).level, 2);
    EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));
    EXPECT_TRUE(ShowsText("LV 2"));
}

TEST_F(TrickScreensTest, NeitherKindOfCardIsRaisedPastTheTopLevel) {
    Start();
    GameSettings::coins = 99999;
    for (const auto& [id, button] : {std::pair{Spare, "UpgradeButton"}, {StarTrick, "StarUpgradeButton"}}) {
        // Copies and coins are plentiful, so only the level can take the button away: at 9 it is
        // there, at 10 the panel says so instead.
        GameSettings::AddCardToTrick(id, 999);
        for (const int level : {9, 10}) {
            Card(id).level = level;
            OpenPanel(id);
            EXPECT_EQ(FindNode(button) != nullptr, level == 9);
            EXPECT_EQ(ShowsText("Max level"), level == 10);
            driver.Tap("CloseButton");
        }
    }
}

TEST_F(TrickScreensTest, OnlyAnUpgradeThatCanBeMadeCarriesTheBadge) {
    Start();
    struct Case {
        int copies, coins;
        bool badge;
    };
    // One case has enough of both, the others lack only coins or only copies. Badge and tone must
    // agree, so a shortage of either gives a disabled button without a badge.
    for (const auto& [copies, coins, badge] : {Case{7, 99999, true}, Case{7, 0, false}, Case{0, 99999, false}}) {
        Card(Spare).cards = copies;
        GameSettings::coins = coins;
        OpenPanel(Spare);
        const auto* const button = FindNode("UpgradeButton")->Get<kit::StyledButton>();
        EXPECT_EQ(button->badge->node().IsActiveInHierarchy(), badge) << copies << " copies, " << coins << " coins";
        EXPECT_EQ(button->tone == kit::Tone::Disabled, !badge);
        driver.Tap("CloseButton");
    }
}

TEST_F(TrickScreensTest, TheOfflineEditionUpgradesByItselfAndSaves) {
    Start("offline");
    Card(46).cards = 2;
    Card(47).cards = 2;
    GameSettings::coins = 50;
    OpenScreen();
    // The first upgrade takes 40 of the 50 coins, which leaves 10 and makes the second one fail.
    for (const char* target : {"Card46", "UpgradeButton", "CloseButton", "Card47", "UpgradeButton"}) driver.Tap(target);
    driver.Run("until text Not enough coins");
    driver.Tap("OK");
    driver.Tap("CloseButton");
    EXPECT_TRUE(ShowsText("126 pts"));

    // Replaces the state in memory with the saved one, so the level and coins below are what was
    // written.
    GameSettings::LoadSaveData();
    EXPECT_EQ(Card(46).level, 2);
    EXPECT_EQ(GameSettings::coins, 10);
}

// A card shows a mark for each of its trick's touches on a tab at its edge, the five of a legendary trick too, and
// leaves its picture clear: drawn on it, they ran down over the figure's shoe and the ball.
TEST_F(TrickScreensTest, ACardsTouchMarksStandBesideItsPicture) {
    // Points of the picture's inked rim that a mark may cover.
    constexpr float Rim = 4;
    Start();
    OpenScreen();
    for (const int id : {Spare, StarTrick}) {
        const CardPtr card = GameSettings::GetCardModel(id);
        ASSERT_TRUE(card) << id;
        CardInfo& widget = CardInfo::Create(Manager().node());
        widget.SetData(card);
        // One frame lays the new widget out; its bounds are read only after that.
        driver.Step();
        const Bounds2 picture = widget.view->art->node().WorldBounds();
        int marks = 0;
        for (const Node* mark : widget.movsCountContainer->Children()) {
            // The container can hold marks that are switched off, and these count neither for the
            // number nor for the place.
            if (!mark->IsActiveInHierarchy()) continue;
            ++marks;
            EXPECT_LE(mark->WorldBounds().max.x, picture.min.x + Rim) << id << ": a mark over the picture";
        }
        EXPECT_EQ(marks, std::ssize(card->trick->movementList)) << id;
    }
}

TEST_F(TrickScreensTest, AReopenedPanelLeavesTheScreenThatFirstOpenedItAlone) {
    Start();
    bool told = false;
    CardInfo& widget = CardInfo::Create(Node::Create("Roster"));
    widget.SetData(GameSettings::GetCardModel(Spare), {.onClose = [&] { told = true; }});
    widget.OnClick();
    Settle();
    // Replaces the scene that held the widget, so the callback given with it belongs to a screen
    // that has gone. Reopening the panel without arguments and closing it must not call it.
    Open(Stage, LoadMode::Single);

    AppTrickInfo::OpenTrickInfo();
    driver.Tap("CloseButton");
    Settle();
    EXPECT_FALSE(told);
    EXPECT_FALSE(Scenes::IsLoaded("TrickInfo"));
}

} // namespace
} // namespace QovGameLogic
