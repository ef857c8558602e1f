/*
 * Drives the bag slots of the main menu and the modal that a tap on a slot opens. Slots come
 * either from the test service, which holds a silver bag in slot 0, or straight from a test
 * through UpdateLoots. Some tests step single frames to catch looks that last only while slots pop
 * in; others refuse, delay or replace service answers and check that the menu stays usable. The
 * menu has to be open before slots are shown or read, since the controller's containers and the
 * modal belong to it.
 */
#include "driver/screen_reader.h"
#include "engine/ui/text.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/economy/bags/lootbox_modal_view.h"
#include "game/economy/rewards/app_reward_feedback.h"
#include "game/modes/pre_match/loading_game_mode.h"
#include "game/ui/alerts/alert_box.h"
#include "support/frames.h"
#include "support/game_test.h"
#include "support/service_spy.h"

namespace QovGameLogic {
namespace {

using State = protocol::BagSlotState;

class BagSlotsTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    void OpenMenu() {
        Open("MainMenu", LoadMode::Single);
        driver.Tap("NewStarsButton");
        // A tap made while the blocker is up would not reach the menu.
        driver.Until("a free menu", [] { return !FindNode("ClickBlocker"); });
    }

    /// Shows slots that the service need not hold.
    void Show(const std::vector<protocol::BagSlot>& slots) {
        LootboxController::instance()->UpdateLoots(ToJson(slots));
        // Gives the slots time to finish popping in, so that tests start from slots at full size.
        driver.Wait(1);
    }

    /// The title, and the lines and buttons that show, in that slot's modal.
    std::string ModalOf(const std::string& slot) {
        driver.Tap(slot);
        Settle();
        std::string parts = LootboxModalView::Instance->m_bagTitleText->GetText();
        for (const Text* line : LootboxModalView::Instance->m_cardLines) {
            // Lines that the present bag does not need stay in the list but inactive, perhaps with
            // another bag's text.
            if (line->node().IsActiveInHierarchy()) parts += line->GetText();
        }
        for (const std::string part : {"StartTraining", "CompleteNow", "CompleteWithVideo", "SkipMinutes"}) {
            if (FindNode(part + "Button")) parts += " " + part;
        }
        // The modal has to go before the next slot can be tapped.
        driver.Tap("CloseButton");
        return parts;
    }
};

TEST_F(BagSlotsTest, TheModalShowsOnlyItsOwnBagAndWhatItsStateAllows) {
    OpenMenu();
    // Ten minutes from now, in milliseconds.
    const std::int64_t soon = WallClock::UnixMilliseconds() + 600'000;
    Show({{State::CanOpen, "gold"}, {State::Locked, "bronze"}, {State::Oppened, "bronze", soon}});
    // Gold goes first because it fills three lines: if they were not hidden again, two would show
    // up under the bronze bags that follow.
    EXPECT_EQ(ModalOf("BagSlot0"), "Gold Bag ×20 ×5 ×1 StartTraining CompleteNow");
    EXPECT_EQ(ModalOf("BagSlot1"), "Bronze Bag ×5");
    EXPECT_EQ(ModalOf("BagSlot2"), "Bronze Bag ×5 CompleteNow CompleteWithVideo");
}

// "At least" heads the tiles of what the bag holds, nearer them than the timer above it, where it stood midway and
// read as a word left alone under the timer.
TEST_F(BagSlotsTest, WhatABagHoldsIsCaptionedAtItsTiles) {
    OpenMenu();
    Show({{State::CanOpen, "gold"}, {}, {}});
    driver.Tap("BagSlot0");
    Settle();
    // Measures the drawn letters, not the text's box, whose spare room would blur the distances.
    const Bounds2 caption = FindNode("HoldsCaption")->Get<Text>()->WorldInk();
    // Heights grow upwards, so this is the gap from the caption's top to the timer's lower edge.
    const float toTimer = FindNode("timeInfo")->WorldBounds().min.y - caption.max.y;
    const float toTiles = caption.min.y - FindNode("Contents")->WorldBounds().max.y;
    EXPECT_GT(toTiles, 0);
    // The caption must be more than twice as near to the tiles as to the timer.
    EXPECT_LT(toTiles * 2, toTimer);
    driver.Tap("CloseButton");
}

/// The slots whose well shows the ghost of a bag, the look of an empty slot, bare or under a slot that says so.
std::string SlotsThatLookEmpty() {
    std::string empty;
    for (int i = 0; i < protocol::BagSlotCount; ++i) {
        const Node& well = *LootboxController::instance()->boxContainers[i];
        const Node* const ghost = well.FindChild("Ghost");
        const Node* const slot = well.FindChild(Format("BagSlot{0}", i));
        // A slot still narrower than half its well does not hide the ghost, so early in its pop-in
        // it counts as not there.
        const bool covered =
            slot && slot->IsActiveInHierarchy() && slot->WorldBounds().Size().x > well.WorldBounds().Size().x / 2;
        const Node* const caption = covered ? slot->FindDescendant("Empty") : nullptr;
        const bool saysEmpty = caption && caption->IsActiveInHierarchy();
        // The ghost must show in either case. Slots 0 and 2 looking empty together give "02".
        if (ghost && ghost->IsActiveInHierarchy() && (!covered || saysEmpty)) empty += ToText(i);
    }
    return empty;
}

TEST_F(BagSlotsTest, OnlyAnEmptySlotEverLooksEmptyEvenAsTheSlotsPopIn) {
    OpenMenu();
    // Called directly because Show would wait a second and miss the frames in question.
    LootboxController::instance()->UpdateLoots(
        ToJson(std::vector<protocol::BagSlot>{{State::CanOpen, "gold"}, {State::Locked, "bronze"}, {State::Empty}}));
    std::set<std::string> seen;
    for (int frame = 0; frame < 90; ++frame) {
        testing_support::StepFrames();
        seen.insert(SlotsThatLookEmpty());
    }
    // Frames in which no slot looked empty are allowed. What remains must be "2" alone: a single
    // frame with "0" or "02" fails.
    seen.erase("");
    EXPECT_THAT(seen, testing::ElementsAre("2")) << "the slots that looked empty at some frame";
    // Checked again at the end, since dropping the blank entry would also let slot 2 stop looking
    // empty.
    EXPECT_EQ(SlotsThatLookEmpty(), "2");
}

/// The slots that stand smaller than their well: popping in, or gone.
std::string SlotsNotWhole() {
    std::string shrunk;
    for (int i = 0; i < protocol::BagSlotCount; ++i) {
        const Node& well = *LootboxController::instance()->boxContainers[i];
        const Node* const slot = well.FindChild(Format("BagSlot{0}", i));
        const bool whole =
            slot && slot->IsActiveInHierarchy() && slot->WorldBounds().Size().x > 0.99f * well.WorldBounds().Size().x;
        if (!whole) shrunk += ToText(i);
    }
    return shrunk;
}

TEST_F(BagSlotsTest, SlotsReadAgainKeepShowingAndOnlyTheOneWhoseBagChangedPopsIn) {
    OpenMenu();
    const std::vector<protocol::BagSlot> slots{{State::CanOpen, "gold"}, {State::Locked, "bronze"}, {State::Empty}};
    Show(slots);
    // The slots must be at rest first, or the first pop-in would be mistaken for a second one.
    ASSERT_EQ(SlotsNotWhole(), "");

    // As the menu reads them once more after a level-up's bag.
    LootboxController::instance()->UpdateLoots(ToJson(slots));
    std::set<std::string> seen;
    for (int frame = 0; frame < 60; ++frame) {
        testing_support::StepFrames();
        seen.insert(SlotsNotWhole());
    }
    // A lone blank entry means that every slot was whole in all 60 frames.
    EXPECT_THAT(seen, testing::ElementsAre("")) << "the slots that were not whole at some frame";

    std::vector<protocol::BagSlot> earned = slots;
    earned[2] = {State::Locked, "silver"};
    LootboxController::instance()->UpdateLoots(ToJson(earned));
    seen.clear();
    for (int frame = 0; frame < 60; ++frame) {
        testing_support::StepFrames();
        seen.insert(SlotsNotWhole());
    }
    // In some frame slot 2 alone was below full size, which shows that the new bag popped in.
    EXPECT_THAT(seen, testing::Contains("2"));
    EXPECT_THAT(seen, testing::Not(testing::Contains(testing::HasSubstr("0"))));
    EXPECT_EQ(SlotsNotWhole(), "");
}

TEST_F(BagSlotsTest, AVideoThatCoversTheTimeLeftOpensTheBag) {
    OpenMenu();
    // Brings the time left within what one video takes off, so the button for skipping minutes
    // offers to complete instead.
    WallClock::Advance(TimeSpan::FromMinutes(160));
    EXPECT_EQ(ModalOf("BagSlot0"), "Silver Bag ×10 ×2 CompleteNow SkipMinutes");
    EXPECT_EQ(LootboxModalView::Instance->m_purchaseMinutesText->GetText(), "COMPLETE NOW");
    driver.Tap("BagSlot0");
    driver.Tap("SkipMinutesButton");
    driver.Until("the reveal", AppRewardFeedback::IsOpen);
    // The account starts with 50 gems, so 52 means that the bag paid 2 and the video way charged
    // none. The game and the service must agree on it.
    EXPECT_EQ(GameSettings::gems, 52);
    EXPECT_EQ(ServerBalance("HC"), 52);
}

TEST_F(BagSlotsTest, TooFewGemsAreExplainedAndCostNothing) {
    (void)ServiceClient::Exchange(protocol::Route::SubtractCurrency,
                                  Json::Object({{"currency", "HC"}, {"amount", 40}}));
    OpenMenu();
    ServiceSpy spy;
    driver.Tap("BagSlot0");
    driver.Tap("CompleteNowButton");
    driver.Run("until text Not enough gems");
    driver.Run("back");
    EXPECT_EQ(ModalOf("BagSlot0"), "Silver Bag ×10 ×2 CompleteNow SkipMinutes");
    // 50 less the 40 taken above; the purchase that failed took nothing more.
    EXPECT_EQ(ServerBalance("HC"), 10);
    const std::vector<Json> sent = spy.Sent(protocol::FunctionPath("PurchaseCommonTraining"));
    // The purchase was sent just once, with no repeat after the failure.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0]["chargeKey"].AsString(), "") << "a retry of it is charged once";
}

TEST_F(BagSlotsTest, AStartThatFailsOrTimesOutLeavesTheSlotsUsable) {
    OpenMenu();
    // Puts a bag that can be started in slot 0, where the service's own bag is already unlocking.
    Show({{State::CanOpen, "gold"}, {}, {}});
    ServiceSpy spy;
    const std::string start = protocol::FunctionPath("OpenTrainingLootbox");
    spy.Refuse(start);
    driver.Tap("BagSlot0");
    driver.Tap("StartTrainingButton");

    spy.Restore(start);
    // Far longer than the game waits for an answer, so this start ends in the time-out alert and
    // not in a refusal.
    spy.Delay(start, 1000);
    driver.Tap("BagSlot0");
    driver.Tap("StartTrainingButton");
    driver.Until("the time-out", AlertBox::ModalAlertIsOpen);
    driver.Wait(1);
    driver.PressKey(Key::Back);
    driver.Tap("BagSlot0");
    // The modal opens once more with its start button, so neither failure left the slot stuck.
    driver.Until("the modal", [] { return FindNode("StartTrainingButton") != nullptr; });
}

TEST_F(BagSlotsTest, ATapOnTheMenuIsNotLostWhileTheSlotsAskForTheTime) {
    OpenMenu();
    // The point is found before the request goes out, so that the tap can be made there at once,
    // whatever covers the button by then.
    const Vec2 play = driving::Screen::Reach("PlayButton").value();
    ServiceSpy spy;
    spy.Delay(protocol::Route::Time, 5);
    // As when a bag's countdown ends on the menu.
    LootboxController::instance()->LoadLootboxes(false);
    driver.Until("the time asked for", [&spy] { return !spy.Sent(protocol::Route::Time).empty(); });
    driver.TapAt(play);
    // The limit of 2 is shorter than the delay of 5, so the scene has to load while the time is
    // still being waited for.
    EXPECT_TRUE(driver.TryUntil([] { return Scenes::IsLoaded(LoadingGameMode::SceneName); }, 2))
        << "the play button's tap was lost";
}

TEST_F(BagSlotsTest, AServiceWhoseClocksDisagreeIsAskedAfterAPauseAndTheBagOpensOnceTheyAgree) {
    OpenMenu();
    ServiceSpy spy;
    const std::string check = protocol::FunctionPath("CheckOppenedTrainingLootbox");
    // The service's reported time is an hour on, while its functions still hold the bag ten minutes from ready.
    const DateTime ahead = WallClock::UtcNow() + TimeSpan::FromHours(1);
    spy.Answer(protocol::Route::Time, ToJson(protocol::TimeResult{ahead}).Dump());
    // By the reported time this bag was ready 50 minutes ago, yet the check goes on calling it
    // unlocking. Asking again at once on each such answer would never end.
    const protocol::BagSlot unlocking{State::Oppened, "bronze", WallClock::UnixMilliseconds() + 600'000};
    spy.Answer(check, Json::Object({{"result", ToJson(protocol::BagSlots{unlocking, {}, {}})}}).Dump());
    Show({unlocking, {}, {}});
    driver.Wait(60);
    const std::size_t asked = spy.Sent(check).size();
    EXPECT_GE(asked, 1u);
    // Eight in 60 seconds leaves about 7.5 seconds between requests.
    EXPECT_LE(asked, 8u) << "asks in a minute of clocks that disagree";

    spy.Answer(check,
               Json::Object({{"result", ToJson(protocol::BagSlots{{{State::CanGrant, "bronze"}, {}, {}}})}}).Dump());
    // No new slots are shown by the test here; the game's own next check has to bring the change.
    driver.Until("the bag ready", [] {
        const Node* const ready = FindNode("BagSlot0")->FindDescendant("Ready");
        return ready && ready->IsActiveInHierarchy();
    });
}

TEST_F(BagSlotsTest, TheMenuArrivesWithoutSlotsThatCannotBeRead) {
    ServiceSpy spy;
    // One route fails at a time: first the read of the player's data, then the time.
    for (const char* path : {protocol::Route::ReadUserData, protocol::Route::Time}) {
        spy.Refuse(path);
        Open("MainMenu", LoadMode::Single);
        // The new stars are tapped away on the first opening only; the second pass goes straight
        // to the menu.
        if (path == protocol::Route::ReadUserData) driver.Tap("NewStarsButton");
        // The blocker has to lift even though the slots could not be read, or the whole menu would
        // stay out of reach.
        driver.Until("a free menu", [] { return !FindNode("ClickBlocker"); });
        EXPECT_FALSE(FindNode("BagSlot0"));
        spy.Restore(path);
    }
}

} // namespace
} // namespace QovGameLogic
