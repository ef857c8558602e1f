/*
 * Checks the screen that reveals prizes, from the closed bag through its pages to the collected
 * copies that fly off, and what the player and the service hold afterwards. Most tests hand a
 * prize to LootboxController, step with NextButton, SkipButton and DoneButton, and wait out the
 * animations between taps. The layout tests compare the world bounds of named nodes on different
 * screen shapes, with y growing upward. The tests of reward entries at the end call their
 * functions directly, without a running game.
 */
#include "driver/screen_faults.h"
#include "engine/ui/group.h"
#include "engine/ui/text.h"
#include "game/backend/player/player_sync.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/data/constants.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/economy/rewards/app_reward_feedback.h"
#include "game/economy/rewards/collected_rewards.h"
#include "game/economy/rewards/reward_entries.h"
#include "game/economy/rewards/reward_pictures.h"
#include "game/economy/rewards/reward_stage.h"
#include "game/kit/theme.h"
#include "game/kit/views/card_view.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"
#include "support/frames.h"
#include "support/game_test.h"
#include "support/screen_shapes.h"
#include "support/service_spy.h"

namespace QovGameLogic {
namespace {

using Enums::LootBoxItens;
using Enums::RewardsTypes;
using testing_support::ShapedScreen;

class RevealTest : public GameTest {
protected:
    // Every test of this fixture begins with a started game, so none of them calls Start itself.
    void SetUp() override { Start(); }

    static LootboxController& Bags() { return *LootboxController::instance(); }
    // The component is looked up on each call and dereferenced unchecked, so a reveal has to be
    // open.
    static AppRewardFeedback& Screen() { return *FindComponent<AppRewardFeedback>(); }

    /// The counter and the description of the page that a tap brings.
    std::string NextPage() {
        driver.Tap("NextButton");
        // The texts are read after the page has had time to come in; the result looks like "3/3
        // Coins".
        driver.Wait(1.6f);
        return Screen().prizeCounter->GetText() + " " + Screen().description->GetText();
    }

    // Works from the closed bag as well as from an open page: Skip goes to the last page, where
    // Done leaves. The final wait gives the next reveal in the queue time to open.
    void SkipReveal() {
        driver.Tap("SkipButton");
        driver.Tap("DoneButton");
        driver.Wait(1);
    }

    // The purchase goes straight to the service, past the store's screens. Its reply is returned
    // whole, because tests read the rolls and the coins from it.
    static Json BuyFirstBag() {
        return Call("PurchaseCommonTraining",
                    Json::Object({{"trainingMode", "commonTraining"}, {"trainingType", "silver"}, {"boxid", 0}}));
    }
};

TEST_F(RevealTest, PagesAreMergedAndOrderedAndAllOfThePrizeBecomesThePlayers) {
    const int copies = GameSettings::GetCardModel(46)->cards, coins = GameSettings::coins;
    const std::string name = ToUpper(LocalizationManager::GetValue("Trick_46").value());
    const RewardRoll shirt{.id = "TShirt_Qov", .Skin = "1", .type = LootBoxItens::RareCosmetic};
    // The two rolls of card 46 merge into one page of 1 + 2 = 3 copies and move ahead of the
    // shirt, which was rolled first. The id "junk" gets no page, and the coins come last, so five
    // entries make three pages.
    Bags().ShowPrizes(
        RewardBagPrize{.rolls = {shirt, {.id = "46", .quantity = 1}, {.id = "junk"}, {.id = "46", .quantity = 2}},
                       .coins = 120},
        "", LootBoxInfo::Common("gold"));
    Settle();

    EXPECT_EQ(Screen().title->GetText(), "Training Bag");
    EXPECT_EQ(NextPage(), "1/3 ×3 " + name);
    EXPECT_TRUE(NextPage().starts_with("2/3 ×1"));
    EXPECT_EQ(NextPage(), "3/3 Coins");
    EXPECT_EQ(GameSettings::GetCardModel(46)->cards, copies + 3);
    // A reveal only shows coins: the reply that granted them has shown the balances, and this prize had none.
    EXPECT_EQ(GameSettings::coins, coins);
    EXPECT_EQ(GameSettings::inventory.back().ItemId, shirt.id);
    // The skin is stored as a JSON list in text, so skin 1 reads ["1"].
    EXPECT_EQ(GameSettings::inventory.back().CustomData.at("skins"), R"(["1"])");
}

TEST_F(RevealTest, TheLastPageKeepsWhatWasCollectedClearOfTheOpenBag) {
    for (const int cards : {1, 5, 8, 12}) {
        RewardBagPrize prize{.coins = 50};
        // Ids without a card model are stepped over until enough are found. Each id is used once,
        // because equal cards would merge and leave fewer copies than the count expects.
        for (int id = 1; std::ssize(prize.rolls) < cards; ++id) {
            if (GameSettings::GetCardModel(id)) prize.rolls.push_back({.id = ToText(id), .quantity = 1});
        }
        Bags().ShowPrizes(prize, "");
        Settle();
        driver.Tap("SkipButton");
        driver.Wait(1);
        const Node& screen = *FindNode("RewardList")->Parent();
        const Bounds2 room = screen.WorldBounds();
        // OpenBagTop is measured in points down from the top, so it is scaled by world height over
        // the node's own height and subtracted. If 1000 points filled 10 units, a bag top at 300
        // points would lie 3 units below the room's top.
        const float bagTop = room.max.y - RewardStage::OpenBagTop * room.Size().y / screen.Size().y;
        float lowest = room.max.y;
        const std::vector<Node*> copies = FindNodes([](const Node& node) { return node.name == "Collected"; });
        // One copy for each card and one for the coins.
        ASSERT_EQ(copies.size(), cards + 1u);
        for (const Node* copy : copies) {
            lowest = std::min(lowest, copy->WorldBounds().min.y);
            // A copy's parts can hang lower than its own bounds, so they are measured as well.
            for (const Node* part : copy->Children()) lowest = std::min(lowest, part->WorldBounds().min.y);
        }
        EXPECT_GT(lowest, bagTop) << cards << " cards and the coins";
        driver.Tap("DoneButton");
        driver.Wait(1);
    }
}

/// How far above the open bag's handle a node's foot stands, in the stage's points; below it, less than 0.
float AboveTheOpenBag(const char* name) {
    const Bounds2 stage = FindNode("Stage")->WorldBounds();
    // World units in one point. Dividing by it at the end turns the distance back into points,
    // which makes it comparable with kit::Gap on every shape.
    const float perPoint = stage.Size().y / ScreenHeight;
    const float handle = stage.max.y - RewardStage::OpenBagTop * perPoint;
    return (FindNode(name)->WorldBounds().min.y - handle) / perPoint;
}

// What a prize's page offers to do with it stands between the prize and the open bag, on every shape: a card's button
// that puts it into the deck stood on the bag's handle, and so did the coins' offer to double them for a video.
TEST_F(RevealTest, APrizesButtonsStandClearOfTheOpenBag) {
    // The higher limit leaves room in the deck; without room a card's page has no EquipButton.
    GameSettings::user->maxDeckLenght = 6;
    for (const testing_support::Shape& shape : testing_support::ShapesToTheTallest) {
        const ShapedScreen screen{shape};
        Bags().ShowPrize({}, RewardsTypes::Card, 50);
        NextPage();
        ASSERT_TRUE(FindNode("EquipButton")) << shape.name;
        EXPECT_GE(AboveTheOpenBag("EquipButton"), kit::Gap / 2) << shape.name;
        // The lower edge of the copies has to be at or above the button's upper edge.
        EXPECT_GE(FindNode("Copies")->WorldBounds().min.y, FindNode("EquipButton")->WorldBounds().max.y)
            << shape.name << ": the button over the card's copies";
        SkipReveal();
        Bags().ShowPrizes(RewardBagPrize{.coins = 100}, "", LootBoxInfo::Common("silver"), {}, false, true);
        NextPage();
        // The button may exist and still be hidden, so both cases count as no offer. The failure
        // is added without leaving the test, so the reveal is still closed and the remaining
        // shapes are tried.
        if (const Node* doubling = FindNode("DoubleCoinsButton"); doubling && doubling->IsActiveInHierarchy()) {
            EXPECT_GE(AboveTheOpenBag("DoubleCoinsButton"), kit::Gap / 2) << shape.name;
        } else {
            ADD_FAILURE() << shape.name << ": no offer to double the coins";
        }
        SkipReveal();
    }
}

/// What inspect finds too small to read in the first frame that has any, within that many seconds.
std::vector<std::string> SmallWordsWithin(float seconds) {
    std::vector<std::string> small;
    // Time moves one frame at a time, because a word that is too small only in the middle of an
    // animation would be passed over by a longer wait.
    for (float passed = 0; passed < seconds && small.empty(); passed += testing_support::FrameSeconds) {
        testing_support::StepFrames();
        for (std::string& fault : driving::ScreenFaults::Find()) {
            // Faults are picked by their wording, so this depends on the phrases that ScreenFaults
            // uses for small and shrunken text.
            if (fault.find(" shows at ") != std::string::npos || fault.find(" shrinks to ") != std::string::npos)
                small.push_back(std::move(fault));
        }
    }
    return small;
}

TEST_F(RevealTest, WhatWasCollectedShowsNoWordTooSmallToReadAsItSpringsInAndFliesOff) {
    RewardBagPrize prize{.rolls = {{.id = "46", .quantity = 1}, {.id = "5", .quantity = 3}}, .coins = 200};
    Bags().ShowPrizes(prize, "");
    Settle();
    driver.Tap("SkipButton");
    // Nothing is waited for after the tap, so the first frames of the movement are looked at too.
    EXPECT_THAT(SmallWordsWithin(1), testing::IsEmpty()) << "springing in";
    const std::vector<Node*> copies = FindNodes([](const Node& node) { return node.name == "Collected"; });
    ASSERT_EQ(copies.size(), 3u);
    // At rest every word is read in full.
    for (const Node* copy : copies) {
        for (const Text* text : copy->GetAllInChildren<Text>()) {
            // A word's fade is held by a Group on its own node; one without a Group counts as
            // fully opaque.
            const Group* const group = text->node().Get<Group>();
            EXPECT_EQ(group ? group->alpha : 1, 1) << text->GetText();
        }
    }
    driver.Tap("DoneButton");
    EXPECT_THAT(SmallWordsWithin(1), testing::IsEmpty()) << "flying off";
}

TEST_F(RevealTest, TheBagAndItsPrizeStandInTheMiddleOfATabletsWiderScreen) {
    const ShapedScreen tablet{testing_support::Tablet};
    Bags().ShowPrizes(RewardBagPrize{.rolls = {{.id = "46", .quantity = 1}}}, "");
    Settle();
    driver.Tap("NextButton");
    driver.Wait(1.6f);
    // The middle comes from the screen's real bounds, so it follows the tablet's extra width.
    const float middle = FindNode("RewardList")->Parent()->WorldBounds().Centre().x;
    for (const char* part : {"BagView", "Prize"})
        EXPECT_NEAR(FindNode(part)->WorldBounds().Centre().x, middle, 1) << part;
}

/// Points between the foot of the bag and the top of what lies under it, on the page that a bag opens on.
float BagToFoot(const char* below) {
    // Positive while there is a gap, negative once the bag overlaps what lies under it.
    return FindNode("BagView")->WorldBounds().min.y - FindNode(below)->WorldBounds().max.y;
}

// A tall phone has more room than the 9:16 screen that the reveal was laid out on: the open bag keeps standing on DONE
// as on that screen, while the closed bag that waits to be tapped takes some of the room, larger and nearer its
// caption, rather than leave a band of bare backdrop under it as tall as on the drawn screen.
TEST_F(RevealTest, OnATallScreenTheWaitingBagTakesTheRoomAndTheOpenBagStandsOnDone) {
    struct Seen {
        // The gap under the waiting bag, the gap under the open one, the waiting bag's height and
        // the screen's safe height.
        float tap, done, bag, safe;
    };
    std::vector<Seen> seen;
    for (const testing_support::Shape& shape :
         {testing_support::Phone, testing_support::NotchedPhone, testing_support::TallestPhone}) {
        const ShapedScreen screen{shape};
        Bags().ShowPrizes(RewardBagPrize{.rolls = {{.id = "46", .quantity = 1}}}, "");
        Settle();
        // These have to be measured while the bag is still closed; done is filled in after the
        // skip has opened it.
        Seen now{.tap = BagToFoot("Hint"),
                 .bag = FindNode("BagView")->WorldBounds().Size().y,
                 .safe = ScreenShape::SafeHeight()};
        driver.Tap("SkipButton");
        driver.Wait(1);
        now.done = BagToFoot("DoneButton");
        driver.Tap("DoneButton");
        driver.Wait(1);
        seen.push_back(now);
    }
    // The first shape is the yardstick, so the comparison starts with the second.
    for (std::size_t taller = 1; taller < seen.size(); ++taller) {
        SCOPED_TRACE(taller);
        EXPECT_NEAR(seen[taller].done, seen[0].done, 2) << "between the open bag and DONE";
        EXPECT_LT(seen[taller].tap, seen[0].tap - 20) << "points between the waiting bag and the tap's caption";
        EXPECT_GT(seen[taller].bag, seen[0].bag) << "the waiting bag's height";
    }
    // A gap of 120 on a safe height of 1000 would be 0.12 and pass; 150 would not.
    EXPECT_LT(seen.back().tap / seen.back().safe, 0.15f) << "of the tallest screen's safe height under the bag";
}

TEST_F(RevealTest, OnATabletTheCopiesLandOnTheStatusBarsCoinsAndTheTricksTab) {
    const ShapedScreen tablet{testing_support::Tablet};
    // The menu supplies the two targets of the flight, CoinsButton and TricksButton, and has to be
    // free of its click blocker before the reveal starts.
    Open("MainMenu", LoadMode::Single);
    driver.Tap("NewStarsButton");
    driver.Until("a free menu", [] { return !FindNode("ClickBlocker"); });
    Bags().ShowPrizes(RewardBagPrize{.rolls = {{.id = "46", .quantity = 1}}, .coins = 50}, "");
    Settle();
    driver.Tap("SkipButton");
    driver.Wait(1);
    driver.Tap("DoneButton");
    const std::vector<Node*> copies = FindNodes([](const Node& node) { return node.name == "Collected"; });
    ASSERT_EQ(copies.size(), 2u);
    // The copies are collected before they fly and looked at a tenth of a second after the
    // flight's length has passed.
    testing_support::StepSeconds(CollectedRewards::FlightSeconds + 0.1f);
    for (const Node* copy : copies) {
        // A copy that contains a card view belongs on the tricks tab; the other one is the coins.
        const bool isCard = copy->GetInChildren<kit::CardView>() != nullptr;
        const Node& target = *FindNode(isCard ? "TricksButton" : "CoinsButton");
        EXPECT_TRUE(target.WorldBounds().Contains(Vec2{copy->Position()})) << target.name;
    }
}

TEST_F(RevealTest, TheCardsRevealedAreTheCardsThatTheServiceHolds) {
    const Json prize = BuyFirstBag();
    Bags().ShowPrizes(prize, "");
    // The load is asked for while the reveal is still running. Whichever finishes last, the bag's
    // cards must not be counted twice, or the local count would exceed the service's
    // RemainingUses.
    PlayerSync::LoadInventory({}, false);
    Settle();
    for (const Json& roll : prize["rolls"].Items()) {
        const auto item = std::ranges::find(GameSettings::inventory, roll["id"].Text(), &ItemInstance::ItemId);
        ASSERT_NE(item, GameSettings::inventory.end());
        // Card ids are numbers; a cosmetic's id such as TShirt_Qov does not parse and is only
        // checked for being in the inventory.
        if (const auto trickId = ParseInt(item->ItemId)) {
            EXPECT_EQ(GameSettings::GetCardModel(*trickId)->cards, item->RemainingUses);
        }
    }
}

TEST_F(RevealTest, RequestsWaitTheirTurnEvenWhenEmptyOrCutShort) {
    int closes = 0;
    const Action closed = [&] { ++closes; };
    // All four are asked for at once and have to queue. The request for 0 coins has nothing to
    // reveal but still owes its callback.
    for (const int amount : {1, 0, 10, 100}) Bags().ShowPrize({}, RewardsTypes::Coin, amount, 1, closed);
    EXPECT_EQ(closes, 0);

    SkipReveal();
    Open(Stage, LoadMode::Single);
    SkipReveal();
    driver.Wait(3);
    // Two skips and one change of scene account for three closes, so four are reached only if the
    // empty request reports as well.
    EXPECT_EQ(closes, 4);
    EXPECT_FALSE(AppRewardFeedback::IsOpen());
}

TEST_F(RevealTest, EachRevealOpensItsBagForTheDailyGoalsOnce) {
    GameSettings::user->SetLevel(Constants::DailyGoalsLevel());
    // A goal of 9 stays unfinished through the three bags opened here, so the count can be read
    // throughout.
    DailyChallengeController::taskList = {{.Name = "OpenBag", .QuantityToComplete = 9, .IsEnable = true}};
    DailyChallengeController::SaveChallenges();
    const auto counted = [] { return DailyChallengeController::taskList.at(0).CurrentQuantityToCompletion; };

    // Opened by a tap, then skipped; skipped while closed; left by a change of scene.
    for (const bool tapFirst : {true, false}) {
        Bags().ShowPrize({}, RewardsTypes::Coin, 5);
        Settle();
        // With the tap the bag is already open when it is skipped, and the skip must not count it
        // a second time.
        if (tapFirst) NextPage();
        SkipReveal();
    }
    EXPECT_EQ(counted(), 2);
    Bags().ShowPrize({}, RewardsTypes::Coin, 5);
    NextPage();
    Open(Stage, LoadMode::Single);
    // The bag was counted when the tap opened it; leaving the scene adds nothing, so the count is
    // 3 and not 4.
    EXPECT_EQ(counted(), 3);
}

TEST_F(RevealTest, AVideoDoublesTheCoinsAndABadReplyKeepsTheOffer) {
    ServiceSpy spy;
    const std::string doubling = protocol::FunctionPath("GivePlayerDoubleXImmediately");
    // A bag is really bought first, so the coins on the page are those the service granted for it.
    Bags().ShowPrizes(RewardBagPrize{.coins = BuyFirstBag()["coins"].AsInt()}, "", LootBoxInfo::Common("silver"), {},
                      false, true);
    NextPage();
    // An alert follows the video whether the doubling succeeds or not, and the back key dismisses
    // it.
    const auto watch = [&] {
        driver.Tap("DoubleCoinsButton");
        driver.Until("an alert", AlertBox::ModalAlertIsOpen);
        driver.Wait(1);
        driver.PressKey(Key::Back);
    };

    // Both balances are taken after the purchase, so a later rise comes from the doubling alone.
    const int shown = GameSettings::coins, bought = ServerBalance("SC");
    // The call is answered, but not with a usable result. The shown coins must not move, and the
    // button must remain for the second watch to tap.
    spy.Answer(doubling, R"({"result": "busy"})");
    watch();
    EXPECT_EQ(GameSettings::coins, shown);
    spy.Restore(doubling);
    watch();
    EXPECT_GT(ServerBalance("SC"), bought);
    EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));
    // Once the doubling went through the offer is gone, so the same coins cannot be doubled again.
    EXPECT_FALSE(FindNode("DoubleCoinsButton"));
}

TEST_F(RevealTest, ACardGoesIntoTheDeckOnceAndOnlyWhereThereIsRoom) {
    ServiceSpy spy;
    Bags().ShowPrize({}, RewardsTypes::Card, 50);
    NextPage();
    EXPECT_FALSE(FindNode("EquipButton"));
    // The handler is called directly because there is no button to tap; a full deck answers with
    // an alert.
    Screen().OnCardClick();
    driver.Wait(1);
    EXPECT_TRUE(AlertBox::ModalAlertIsOpen());
    driver.PressKey(Key::Back);
    SkipReveal();

    GameSettings::user->maxDeckLenght = 6;
    Bags().ShowPrize({}, RewardsTypes::Card, 50);
    NextPage();
    driver.Tap("EquipButton");
    // The second click comes right after the tap, before anything has settled. It must end in an
    // alert, not in a second copy of the card.
    Screen().OnCardClick();
    Settle();
    EXPECT_TRUE(AlertBox::ModalAlertIsOpen());
    EXPECT_EQ(GameSettings::user->deckStats.back(), GameSettings::GetCardModel(50));
    // The vector holds one request, so the deck was saved once, with card 50 added at the end.
    EXPECT_EQ(spy.Sent(protocol::FunctionPath("SavePlayerDeck")), std::vector{Json::Parse("[46, 47, 48, 49, 50]")});
}

TEST(RewardEntries, WithoutMonetizationGemsShowAsCoins) {
    const auto gems = std::make_shared<RewardModel>();
    gems->rewardType = RewardsTypes::Gem;
    gems->quantity = 10;
    // The flag stands for a game without monetization: 10 gems become 50 coins, five for each gem.
    const RewardPtr page = ArrangeRewards({gems}, true).front();
    EXPECT_EQ(page->quantity, 50u);
    EXPECT_EQ(page->currency, "SC");
}

TEST(RewardEntries, AnIdOrSkinThatLeavesItsFolderHasNoPicture) {
    RewardCosmetic item;
    item.id = "TShirt_Qov";
    item.CosmeticCode = "1";
    EXPECT_TRUE(PictureOf(item));
    // The skin climbs out of the item's folder towards another one, and has to yield no picture
    // instead of the one found there.
    item.CosmeticCode = "1/../../Ball/Ball_H";
    EXPECT_FALSE(PictureOf(item));
}

} // namespace
} // namespace QovGameLogic
