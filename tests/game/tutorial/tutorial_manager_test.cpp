/*
 * Plays lessons as a player would: a sample lesson of two lines is registered, asked for by name
 * and moved on with taps, while a log keeps the order in which callbacks and buttons were heard.
 * The tests compare that log, the played lessons and the places of what is drawn. Many of them
 * first go to the second line, which points at one button and silences the other. A second fixture
 * lays a scrolling list on the same stage. Waits matter throughout, since a line ignores a hasty
 * tap and its target answers only after a short delay.
 */
#include "engine/ui/group.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/kit.h"
#include "game/kit/views/windows_give_way.h"
#include "game/tricks/data/deck_data.h"
#include "game/tutorial/lesson_test.h"
#include "game/tutorial/views/tapping_hand.h"
#include "game/tutorial/widgets/tutorial_click_ui_block.h"
#include "game/ui/alerts/alert_box.h"
#include "support/service_spy.h"

namespace QovGameLogic {
namespace {

using testing::ElementsAre;

class TutorialManagerTest : public LessonTest {
protected:
    static constexpr const char* First = "tutorial_01";
    static constexpr const char* Second = "tutorial_02";

    /// A line that goes on with a tap, then one that points at "Target".
    void SetUp() override {
        // The base set-up comes first, because it starts the game and makes the caller that each
        // request needs.
        LessonTest::SetUp();
        auto lesson = std::make_shared<TutorialData>(TutorialData{.mode = TutorialMode::Other, .name = "Sample"});
        lesson->AddDialogItem({.dialogLines = {First}});
        lesson->AddDialogItem({.dialogLines = {Second}, .dialogButtonList = {"Target@0.5@0.5"}});
        TutorialManager::AddToTutorialList(lesson);

        Node& screen = kit::Screen(Scenes::Active());
        // The two buttons stand clear of each other, from 100 to 220 and from 400 to 520 above the
        // bottom, so a tap on one cannot land on the other.
        target =
            kit::Button(screen, {.name = "Target", .place = Place::Bottom(100, 300, 120), .onClick = Note("target")});
        other = kit::Button(screen, {.name = "Other", .place = Place::Bottom(400, 300, 120), .onClick = Note("wired")});
        // The second listener joins after the button is built. With "wired" and "added" both in
        // the log, a test sees whether a silenced button gets back both kinds of listener, in
        // their order.
        other->onClick.Add(other, Note("added"));
    }

    // The action keeps its own copy of the word but writes through this fixture, so it must not
    // run after the test has ended.
    Action Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    // Asks for a lesson and logs "loaded" when it comes up and "finished" when it is done with. A
    // lesson already played logs "finished" alone.
    void Request(const std::string& name, bool canClick = true) {
        TutorialManager::CallTutorial(
            caller, name, [this](TutorialManager&) { events.push_back("loaded"); }, true, canClick, Note("finished"));
        // Long enough for a lesson to load, yet too short for its first line to take a tap; the
        // hasty tap in the line-by-line test relies on both.
        driver.Wait(0.1f);
    }

    // Ends on the second line with the target already answering: the half second outlasts the
    // delay before the hand appears. The log is emptied, so "loaded" is missing from what a test
    // then expects.
    void ReachTargetLine() {
        Request("Sample");
        GoOn();
        driver.Wait(0.5f);
        events.clear();
    }

    // What happened, in order. Tests that go through several cases empty it between them with
    // std::exchange.
    Names events;
    Ref<Button> target, other;
};

TEST_F(TutorialManagerTest, TheCatalogueCanBePlayedThrough) {
    // Without this an empty catalogue would pass, as the loop below would check nothing.
    ASSERT_GT(TutorialManager::GetTutorialList().size(), 30u);
    for (const TutorialPtr& lesson : TutorialManager::GetTutorialList()) {
        SCOPED_TRACE(lesson->name);
        ASSERT_FALSE(lesson->GetDialogList().empty());
        // Every key that the lesson can show is gathered here, from its opening, its success
        // message and its steps, to be looked up in one pass.
        Names lines = lesson->introMessage;
        lines.insert(lines.end(), lesson->sucessMessage.begin(), lesson->sucessMessage.end());
        for (const Dialog& step : lesson->GetDialogList()) {
            lines.insert(lines.end(), step.dialogLines.begin(), step.dialogLines.end());
            EXPECT_TRUE(Sprites::Load("Speakers/" + EnumName(step.speaker)));
        }
        for (const std::string& key : lines) EXPECT_TRUE(LocalizationManager::GetValue(key)) << key;
        if (lesson->mode == TutorialMode::Gameplay) {
            // Only the last deck named is loaded, and a gameplay lesson must name at least one,
            // since back() on an empty list is undefined.
            EXPECT_TRUE(DeckData::LoadDeckByName(std::string("Tutorial/") + lesson->deckName.back()));
        }
    }
    // Counts through the errors by number, so it covers them all only while SwipeTime is the last
    // and the values have no gaps.
    for (int error = 0; error <= static_cast<int>(ErrorType::SwipeTime); ++error) {
        EXPECT_FALSE(TutorialManager::GetErrorTutorial(static_cast<ErrorType>(error))->GetDialog(0).dialogLines.empty())
            << error;
    }
}

TEST_F(TutorialManagerTest, ALaunchKeepsFinishedStagesAndLessonsOfNoStage) {
    TutorialManager::AddPlayedTutorial("TutorialLevelUp");
    TutorialManager::SetPlayedTutorialList({"Shop Tutorial 1", "Shop Tutorial 2", "Tutorial RivalRematch",
                                            "Tutorial Tournament 3", "Tutorial RivalRematch",
                                            "Tutorial After Animation"});
    // Six names come back as three. The repeat is folded, both shop lessons and "Tutorial After
    // Animation" are dropped, and "Tutorial Tournament 2", which was not in the list, is filled in
    // ahead of "Tutorial Tournament 3".
    EXPECT_THAT(TutorialManager::LoadPlayedTutorials(),
                ElementsAre("Tutorial Tournament 2", "Tutorial Tournament 3", "Tutorial RivalRematch"));
}

TEST_F(TutorialManagerTest, EachPlayedLessonIsSentToTheServiceOnce) {
    const ServiceSpy spy;
    for (const char* name : {"A", "B", "A"}) TutorialManager::AddPlayedTutorial(name);
    Settle();
    const std::vector<Json> sent = spy.Sent(protocol::Route::WriteUserData);
    ASSERT_EQ(sent.size(), 2u);
    // Three calls make two messages, as the second "A" sends nothing. Each message carries the
    // whole list so far, so the last one holds both names.
    EXPECT_EQ(sent.back()["data"]["tutorialPlayed"].Text(), R"(["A","B"])");
}

TEST_F(TutorialManagerTest, ALessonGoesLineByLineAndOnlyItsTargetAnswers) {
    Request("Sample");
    // Only about 0.1 s after the request, where GoOn waits 0.6 s before it taps.
    driver.TapAt({500, 900});
    EXPECT_TRUE(Says(First)) << "a hasty tap skipped the line";
    GoOn();
    EXPECT_TRUE(Says(Second));

    driver.Wait(0.5f);
    driver.Tap("Other");
    EXPECT_FALSE(Played("Sample"));
    driver.Tap("Target");
    EXPECT_TRUE(Played("Sample"));
    EXPECT_FALSE(Scenes::IsLoaded("Tutorial"));

    driver.Tap("Other");
    driver.Tap("Target");
    // The target's own action runs before the lesson reports its end. The tap on Other during the
    // lesson left no trace, and the one after it reached both listeners.
    EXPECT_THAT(events, ElementsAre("loaded", "target", "finished", "wired", "added", "target"));
}

TEST_F(TutorialManagerTest, TheSilencedButtonsAreGreyedUntilTheTargetIsPressed) {
    const auto greyness = [](const Button& button) {
        // A button without a Group has never been greyed, so it counts as 0.
        const Group* const look = button.node().Get<Group>();
        return look ? look->greyness : 0;
    };
    // A part of the target that looks like a button, as a tile's price, is drawn as the target is, and a tile that
    // answers a tap keeps its picture's colours.
    kit::StyledButton& part = kit::Button(target->node(), {.name = "Part", .place = Place::Fill(20)});
    // The part lies over the middle of the target and must let touches through, or the later tap
    // on the target would stop at it.
    part.node().GetOrAdd<Group>().catchesTouches = false;
    const Button& tile = kit::Tappable(kit::Panel(*target->node().Parent(), {.place = Place::Top(100, 300, 300)}));
    ReachTargetLine();
    EXPECT_EQ(greyness(*other), 1);
    EXPECT_EQ(greyness(*target), 0);
    EXPECT_EQ(greyness(part), 0);
    EXPECT_EQ(greyness(tile), 0);
    driver.Tap("Target");
    EXPECT_EQ(greyness(*other), 0);
}

TEST_F(TutorialManagerTest, TheTargetIsPointedAtAfterALookUpsWaitAndMeanwhileATapReachesNoButton) {
    Request("Sample");
    GoOn();
    // Within the fifth of a second after the line shows, the target as much as the others.
    for (const Ref<Button>& button : {other, target, other}) driver.TapAt(button->node().WorldBounds().Centre());
    // The three taps must be over before the hand comes, and 0.1 s more must be enough to bring
    // it. A change to the length of a tap or of the delay upsets one check or the other.
    EXPECT_FALSE(FindNode("HandCursor"));
    driver.Wait(0.1f);
    EXPECT_TRUE(FindNode("HandCursor"));
    // Even the tap on the target was swallowed: neither "target" nor "finished" is logged.
    EXPECT_THAT(events, ElementsAre("loaded"));
}

TEST_F(TutorialManagerTest, TheHandThatPointsAtTheTargetLeavesItsPriceInSight) {
    // Where the hand would touch it first, off the middle towards the right.
    Text& price = kit::Caption(target->node(), {.place = Place::Centre(50, -30, 60, 44), .text = "60"});
    ReachTargetLine();
    const Node* const hand = FindNode("Hand");
    ASSERT_TRUE(hand);
    const Bounds2 letters = price.WorldInk();
    // The hand is tested piece by piece, since one box round all of it would also cover empty
    // corners. A piece passes if it lies wholly to one side of the letters; touching edges are
    // allowed.
    for (const Bounds2& part : TouchingInk(*hand)) {
        EXPECT_TRUE(part.max.x <= letters.min.x || part.min.x >= letters.max.x || part.max.y <= letters.min.y ||
                    part.min.y >= letters.max.y);
    }
    // The hand's parent stands at the point of touch, which must still be on the target however
    // far the hand has moved aside.
    EXPECT_TRUE(target->node().WorldBounds().Contains(Vec2{hand->Parent()->Position()}));
}

TEST_F(TutorialManagerTest, TheHandAndItsRingLeaveALabelAsWideAsTheTargetInSight) {
    // A long word beside a price leaves no room on the target's face for the ring round the finger.
    Text& label = kit::Caption(target->node(), {.place = Place::Centre(0, 0, 260, 44), .text = "MELHORAR"});
    ReachTargetLine();
    const Node* const hand = FindNode("Hand");
    ASSERT_TRUE(hand);
    const Node& tapping = *hand->Parent();
    const Bounds2 letters = label.WorldInk();
    for (const Bounds2& part : TouchingInk(*hand)) EXPECT_FALSE(part.Overlaps(letters));
    const Vec2 touch{tapping.Position()};
    // The ring's size is in the hand's own units and the letters are measured in the world's. The
    // length of the matrix's first column is the scale between them: at a scale of 2, a reach of
    // 50 covers 100.
    const float scale = glm::length(Vec3{tapping.WorldMatrix()[0]});
    const float reach = TouchRingReach(tapping.FindChild("Ripple")->Size().x / 2) * scale;
    // The point of the letters' box closest to the touch. For a touch at x 10 and letters from 20
    // to 40 it is 20, a distance of 10; a touch inside the box gives 0 and fails.
    const Vec2 nearest = glm::clamp(touch, letters.min, letters.max);
    EXPECT_GE(glm::distance(touch, nearest), reach) << "the ring, spread, stays off the letters";
    EXPECT_TRUE(target->node().WorldBounds().Contains(touch));
}

// A tile whose name and price, drawn as a button, fill its foot: the hand comes down onto its picture, clear of its
// words and of the words beside it, and its ring spreads there, where the ring spread over the price.
TEST_F(TutorialManagerTest, OnATileWhoseWordsFillItsFootTheRingStaysOffItsPrice) {
    target->node().SetPlacement(Place::Bottom(560, 314, 390));
    kit::Caption(target->node(), {.place = Place::BottomBand(120, 40, 16), .text = "SILVER BAG"});
    kit::StyledButton& price =
        kit::Button(target->node(), {.name = "Price", .place = Place::BottomBand(22, 88, 26), .text = "60"});
    price.node().GetOrAdd<Group>().catchesTouches = false;
    // The shelf's heading, over the tile's left side.
    kit::Label(*target->node().Parent(), {.place = Place::BottomLeft(340, 960, 200, 40), .text = "BAGS"});
    ReachTargetLine();
    const Node* const hand = FindNode("Hand");
    ASSERT_TRUE(hand);
    const Node& tapping = *hand->Parent();
    const Vec2 touch{tapping.Position()};
    const float scale = glm::length(Vec3{tapping.WorldMatrix()[0]});
    const float reach = TouchRingReach(tapping.FindChild("Ripple")->Size().x / 2) * scale;
    const Bounds2 button = price.node().WorldBounds();
    // Measured to the edge of the price's whole button, not just to its letters as in the test
    // before.
    EXPECT_GE(glm::distance(touch, glm::clamp(touch, button.min, button.max)), reach) << "the ring over the price";
    // Goes through the whole screen, so the heading beside the tile counts as much as the tile's
    // own words. Hidden or empty texts draw nothing and are passed over.
    for (Text* text : target->node().Parent()->GetAllInChildren<Text>()) {
        if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        for (const Bounds2& part : TouchingInk(*hand)) EXPECT_FALSE(part.Overlaps(text->WorldInk())) << text->GetText();
    }
    EXPECT_TRUE(target->node().WorldBounds().Contains(touch));
}

TEST_F(TutorialManagerTest, ButtonsComeBackWhenTheLessonIsTakenAway) {
    ReachTargetLine();
    // Unloading the scene ends the lesson without finishing it: the buttons answer again, but
    // "finished" is not logged and the lesson stays unplayed.
    Scenes::Unload("Tutorial");
    driver.Tap("Other");
    driver.Tap("Target");
    EXPECT_THAT(events, ElementsAre("wired", "added", "target"));
    EXPECT_FALSE(Played("Sample"));
}

TEST_F(TutorialManagerTest, WhatCoversTheTargetCanStillBeClosed) {
    Request("Sample");
    GoOn();
    // The alert is raised after the second line has come, so its buttons did not exist when that
    // line began. They answer all the same, while Other stays silent even once the alert is
    // closed.
    AlertBox::Alert("Title", "Text", AlertBox::ALERT_OK, Note("closed"));
    driver.Wait(1);
    driver.Tap("BotaoOk");
    driver.Tap("Other");
    driver.Tap("Target");
    EXPECT_THAT(events, ElementsAre("loaded", "closed", "target", "finished"));
}

TEST_F(TutorialManagerTest, ATargetThatNeverComesGivesWayToATap) {
    target->node().SetActive(false);
    ReachTargetLine();
    driver.Wait(6);
    GoOn();
    // This tap comes some 7.1 s after the line (0.5 + 6 + 0.6) and is still refused. The next,
    // about 2.6 s later, is taken, so the lesson gives up on its target between the two.
    EXPECT_FALSE(Played("Sample"));
    driver.Wait(2);
    GoOn();
    EXPECT_TRUE(Played("Sample"));
}

TEST_F(TutorialManagerTest, ATargetThatGoesAwayGivesWayToATap) {
    ReachTargetLine();
    target->node().Destroy();
    // A target that was there and is destroyed is given up much sooner: about 2.1 s, with the wait
    // in GoOn, is enough.
    driver.Wait(1.5f);
    GoOn();
    EXPECT_TRUE(Played("Sample"));
}

TEST_F(TutorialManagerTest, ALessonThatIsNotShownStillLetsABlockedScreenGoOn) {
    TutorialManager::AddPlayedTutorial("Sample");
    // The three ways for a lesson not to show: already played, unknown, or lessons switched off. A
    // plain request reports "finished" only for the first.
    const struct {
        const char* name;
        bool lessonsOn;
        Names plainRequest;
    } cases[] = {{"Sample", true, {"finished"}}, {"No such lesson", true, {}}, {"Sample", false, {}}};
    for (const auto& [name, lessonsOn, plainRequest] : cases) {
        TutorialManager::playTutorial = lessonsOn;
        Request(name);
        EXPECT_EQ(std::exchange(events, {}), plainRequest);
        // Whoever must go on afterwards uses this call, which runs its action in all three cases,
        // where the plain request can stay silent.
        TutorialManager::CallTutorialThen(caller, name, Note("proceed"));
        driver.Wait(0.1f);
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("proceed"));
        EXPECT_FALSE(Scenes::IsLoaded("Tutorial"));
    }
}

TEST_F(TutorialManagerTest, PlayedLessonsComeAgainWhileALevelUpIsDue) {
    TutorialManager::AddPlayedTutorial("TutorialLevelUp");
    // Gives the player the experience of that progression step, so that a level-up is due.
    GameSettings::user->SetXp(GameSettings::GetNearestPlayerProgression(1).xp);
    Request("TutorialLevelUp");
    TutorialManager::AddPlayedTutorial("TutorialLevelUp1");
    Request("TutorialLevelUp");
    // The first request shows the lesson although its name is in the played list. Once
    // "TutorialLevelUp1" is there too, the same request only reports "finished".
    EXPECT_THAT(events, ElementsAre("loaded", "finished"));
}

TEST_F(TutorialManagerTest, OfOverlappingRequestsTheLaterOnePlays) {
    // From both requests in the same frame to three frames between them, to catch the first at
    // different stages of loading. Nothing closes the lesson between rounds, so the later rounds
    // also start with one still open.
    for (int framesApart = 0; framesApart < 4; ++framesApart) {
        TutorialManager::CallTutorialThen(caller, "Shop Tutorial 1", Note("proceed"));
        for (int frame = 0; frame < framesApart; ++frame) driver.Step();
        Request("Sample");
        // The request that loses still runs its action, once, so a screen that waits for it is not
        // left hanging.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("proceed", "loaded")) << framesApart;
        EXPECT_EQ(Instances<TutorialManager>::All().size(), 1u);
        EXPECT_TRUE(Says(First));
    }
}

TEST_F(TutorialManagerTest, ALessonThatTakesNoTapsBlocksNothingAndCountsAtOnce) {
    Request("Sample", false);
    driver.Tap("Other");
    // With canClick false, Other keeps both its listeners, and the lesson counts as played without
    // a tap and without "finished".
    EXPECT_THAT(events, ElementsAre("loaded", "wired", "added"));
    EXPECT_TRUE(Played("Sample"));
}

/// A list with a title at its top and, far down, a button that a lesson on the coach's strip points at.
class ListLessonTest : public TutorialManagerTest {
protected:
    void SetUp() override {
        TutorialManagerTest::SetUp();
        auto lesson = std::make_shared<TutorialData>(TutorialData{.mode = TutorialMode::Other, .name = "Listed"});
        lesson->AddDialogItem({.dialogLines = {Second}, .dialogButtonList = {"Listed"}});
        TutorialManager::AddToTutorialList(lesson);

        const kit::ScrollParts parts =
            kit::ScrollList(kit::Screen(Scenes::Active()), {.place = Place::Fill(0, 160, 0, 200)});
        list = parts.view;
        title = kit::Title(parts.content, {.place = kit::FullWidth(parts.content, 96), .text = "Title"}).node();
        // The title and eight panels put at least 96 + 8 * 300 = 2496 above the button, so the
        // lesson has to scroll to show it.
        for (int panel = 0; panel < 8; ++panel)
            kit::Panel(parts.content, {.place = kit::FullWidth(parts.content, 300)});
        kit::Button(parts.content, {.name = "Listed", .place = kit::FullWidth(parts.content, 120)});
        driver.Wait(0.5f);
        // The list's top edge at rest, taken before a lesson moves it, to compare with once the
        // lesson has ended.
        listTop = list->node().WorldBounds().max.y;
    }

    // Call it only while the strip is up: at(0) throws when no such component is active.
    static float StripBottom() { return Instances<kit::WindowsGiveWay>::Active().at(0)->node().WorldBounds().min.y; }

    /// Pulls the list down, far past its top.
    void PullDown() {
        // Each drag moves the finger 1000 down, so three of them cover more than the 2496 above
        // the button. The wait then lets the list come to rest before it is measured.
        for (int pull = 0; pull < 3; ++pull) driver.DragBetween({540, 1300}, {540, 300});
        driver.Wait(1.5f);
    }

    Ref<ScrollView> list;
    Ref<Node> title;
    float listTop = 0;
};

TEST_F(ListLessonTest, AListThatALessonPointsIntoKeepsItsTitleBelowTheStripUntilTheLessonEnds) {
    Request("Listed");
    driver.Wait(1);
    ASSERT_GT(listTop, StripBottom()) << "the strip must stand over the list's top for this test";
    EXPECT_LT(FindNode("Listed")->WorldBounds().max.y, StripBottom());

    // The list holds the button where the lesson brought it, and the title out of sight above the list's top.
    const float pointed = FindNode("Listed")->WorldBounds().max.y;
    PullDown();
    EXPECT_FLOAT_EQ(FindNode("Listed")->WorldBounds().max.y, pointed) << "the list moved under the lesson";
    // The title's lower edge is at or above the list's top edge, so no part of it is in view.
    EXPECT_GE(title->WorldBounds().min.y, list->node().WorldBounds().max.y) << "the title shows under the strip";

    Scenes::Unload("Tutorial");
    driver.Wait(0.5f);
    EXPECT_FLOAT_EQ(list->node().WorldBounds().max.y, listTop);
    PullDown();
    EXPECT_LT(title->WorldBounds().max.y, list->node().WorldBounds().max.y + 1) << "the list scrolls again";
}

TEST_F(TutorialManagerTest, ALockedButtonExplainsItselfUntilItsLevel) {
    {
        // The braces hold the barrier until the level is set and let it go before the first tap.
        const WakeBarrier barrier;
        target->node().Add<TutorialClickUIBlock>().LevelToUnlock = 5;
    }
    driver.Tap("Target");
    driver.Run("until text when you reach level 5");
    driver.Tap("BotaoOk");
    GameSettings::user->SetLevel(5);
    driver.Tap("Target");
    // One entry for two taps: the locked one only raised the alert. Reaching level 5 exactly is
    // enough to unlock the button.
    EXPECT_THAT(events, ElementsAre("target"));
    EXPECT_FALSE(AlertBox::ModalAlertIsOpen());
}

} // namespace
} // namespace QovGameLogic
