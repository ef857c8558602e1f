/*
 * Drives the running game through scripted taps and waits, then compares what it holds with what
 * the service holds after a level-up. Two roads are covered: a full bar, which offers a challenge
 * with a drawn star, and a card's own challenge, started from ActorCardLevelUp. The fixture brings
 * the game to the menu at a chosen level. From there tests write the shared User, Progress and
 * GameSettings state directly, so those writes must come before the step that reads them. A
 * ServiceSpy refuses, delays or replaces single replies, and has to be set before the tap that
 * sends the request.
 */
#include "driver/empty_bands.h"
#include "driver/screen_reader.h"
#include "engine/ui/text.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/modes/challenges/challenge.h"
#include "game/progression/level_up/character_progress_ui_manager.h"
#include "game/progression/stars/star_names.h"
#include "game/ui/menu/app_main_menu.h"
#include "platform/preferences.h"
#include "stars_fixture.h"
#include "support/screen_shapes.h"
#include "support/service_spy.h"

namespace QovGameLogic {
namespace {

using testing_support::Shape;
using testing_support::ShapedScreen;
using testing_support::ShapesToTheTallest;

class LevelUpTest : public StarsFixture {
protected:
    // The spies use this one path both to fake the draw's reply and to look up whether a draw was
    // sent.
    const std::string drawPath = protocol::FunctionPath("PayActorRandomizeCost");

    /// At level 3, with the video's draw spent, so that the next one costs gems.
    void OpenAlertWithPaidDraw() {
        StartOnMenu(3);
        // The bar has to be full before PlayButton is tapped, for only then does the tap lead to
        // the level-up offer. The script ends when LevelUpCloseButton is back, so callers can tap
        // at once.
        FillTheBar();
        Run({"tap PlayButton", "until target RandomizeAdButton", "tap RandomizeAdButton",
             "until target RandomizeButton", "until target LevelUpCloseButton"});
    }

    // Nothing here taps ChallengeButton: the closing settle carries the offer through to its end,
    // and callers check the levels straight afterwards.
    void WinTheChallenge() { Run({"tap PlayButton", "until target ChallengeButton", "settle"}); }
};

TEST_F(LevelUpTest, AFailedDrawKeepsTheStarAndTheGemsAndEndsItsSpin) {
    OpenAlertWithPaidDraw();
    // Star and gems are read after the alert is open, because the video's draw has already chosen
    // a star by then.
    const CardPtr star = Progress::selectedCardModel;
    const int gems = GameSettings::gems;
    ServiceSpy spy;
    // The first reply arrives whole and even names a cost of 9 and an actor, but its status is 0,
    // so neither may be applied. The network case stands last because spy.Restore does not bring
    // the network back, and it would spoil any case after it.
    const std::vector<Action> failures{
        [&] { spy.Answer(drawPath, R"({"result": {"status": 0, "cost": 9, "randomizedActor": 1}})"); },
        [&] { spy.Refuse(drawPath); },
        [&] { driver.Run("net down"); },
    };
    for (const Action& fail : failures) {
        spy.Restore(drawPath);
        fail();
        // The missing ChallengeButton after 0.3 shows that the spin did start. Its return, and
        // then the close button's, shows that the spin ended although no star came.
        Run({"tap RandomizeButton", "wait 0.3", "expect no target ChallengeButton", "settle target ChallengeButton",
             "until target LevelUpCloseButton"});
        EXPECT_EQ(Progress::selectedCardModel, star);
        EXPECT_EQ(GameSettings::gems, gems);
    }
    driver.Run("net up");
    // The game's own count could look right while the service had charged, so the service's
    // balance is compared as well.
    EXPECT_EQ(ServerBalance("HC"), gems);
}

TEST_F(LevelUpTest, AVideosDrawStaysAcrossClosingAndOpeningAndNoRedrawGivesTheStarOnShow) {
    OpenAlertWithPaidDraw();
    const ActorList drawn = Progress::selectedCardModel->trick->actor;
    Run({"tap LevelUpCloseButton", "until target PlayButton", "tap PlayButton", "until target ChallengeButton",
         "until target LevelUpCloseButton"});
    EXPECT_EQ(Progress::selectedCardModel->trick->actor, drawn);

    // Each draw is compared only with the star on show just before it, so an earlier star may
    // return later. A single draw could differ by luck; six make a repeat much likelier to show.
    for (int draw = 0; draw < 6; ++draw) {
        const ActorList onShow = Progress::selectedCardModel->trick->actor;
        Run({"tap RandomizeButton", "settle target ChallengeButton", "until target LevelUpCloseButton"});
        EXPECT_NE(Progress::selectedCardModel->trick->actor, onShow) << "draw " << draw;
    }
}

TEST_F(LevelUpTest, TooFewGemsStartNoSpin) {
    OpenAlertWithPaidDraw();
    ServiceSpy spy;
    // Only the game's count is lowered, so it is the game that must stop the draw. The empty list
    // of sent requests proves it did so before asking the service.
    GameSettings::gems = 1;
    Run({"tap RandomizeButton", "until text Not enough", "tap BotaoOk", "wait 0.3", "expect target ChallengeButton"});
    EXPECT_TRUE(spy.Sent(drawPath).empty());
}

TEST_F(LevelUpTest, TheNewLevelBringsItsOwnTargetAndDeckSlots) {
    StartOnMenu(3);
    const PlayerProgression row = *GameSettings::GetPlayerProgressionByLevel(3);
    EXPECT_EQ(User().currentLevelPlayerProgression.xp, row.xp);
    EXPECT_EQ(User().maxDeckLenght, row.slots);
    // Hulmar and Elsabri are the stars of the first two level-ups, so at level 3 both cards are
    // owned and neither has risen above 1.
    EXPECT_EQ(CardOf(ActorList::Hulmar)->level, 1);
    EXPECT_EQ(CardOf(ActorList::Elsabri)->level, 1);
    EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));
}

TEST_F(LevelUpTest, OfflineAnOwnedStarRisesOnceAndLevelsGoOnPastTheTable) {
    StartOnMenu(2, "offline");
    // Level 999 lies past the table, so the nearest row is the last one, however long the table
    // is.
    const PlayerProgression last = GameSettings::GetNearestPlayerProgression(999);
    User().SetLevel(last.level);
    User().currentLevelPlayerProgression = last;
    User().RandomizedActor = ActorList::Hulmar;
    // XP goes in last, once the level, its row and the star are those the full bar should act on.
    User().SetXp(last.xp);
    // The offer writes the star's level as its card does.
    Run({"tap PlayButton", "until target ChallengeButton", "wait 1", "expect no text Level:", "settle"});
    EXPECT_EQ(CardOf(ActorList::Hulmar)->level, 2);
    EXPECT_EQ(User().level(), last.level + 1);
    // Past the last row the target stays that row's: if the table ended at level 50 with 900 XP,
    // level 51 would need 900 too.
    EXPECT_EQ(User().currentLevelPlayerProgression.xp, last.xp);
    EXPECT_FALSE(GameAppDirector::isLevelUpChalange());
}

TEST_F(LevelUpTest, AStarWithoutACardIsReplacedByTheOneShown) {
    StartOnMenu(3, "offline");
    // With his card out of the list, Ivano is still the user's drawn star but has no card to play,
    // so the offer has to put another star in his place.
    std::erase(GameSettings::deactivatedTricks, CardOf(ActorList::Ivano));
    User().RandomizedActor = ActorList::Ivano;
    User().SetXp(User().currentLevelPlayerProgression.xp);
    Run({"tap PlayButton", "until target ChallengeButton", "wait 1"});
    // The name is read while the offer is still up, since the next tap leaves for GameScene.
    const std::string shown = CharacterProgressUIManager::instance->m_selectedActonName->GetText();
    Run({"tap ChallengeButton", "until scene GameScene"});
    const auto played = ParseEnum<ActorList>(GameAppDirector::currentChallenge->challenger.charaterPrefab);
    EXPECT_EQ(DisplayNameOf(played.value()), shown);
}

TEST_F(LevelUpTest, WithoutStarsTheLevelComesForATap) {
    Start();
    // The empty sequence has to be in place before the menu opens, so that the level-up there
    // finds no star to offer.
    GameSettings::gameConfig["starChallengeSequence"] = "[]";
    Open("MainMenu", LoadMode::Single);
    Run({"settle"});
    // The XP is set on the service first and its answer copied into the game, so both sides agree
    // that the bar is full.
    User().SetXp(Call("TutorialSetExp")["xp"].AsInt());
    Run({"until target LevelUpStarter"});
    // The new level is the one that the service's reply gave, not one more than the game showed.
    User().SetLevel(4);
    // Adding one to the game's own 4 would give 5, so a 2 can only have come from the reply.
    Run({"settle", "expect level == 2", "expect coins == serverCoins", "expect xp == 0"});
}

TEST_F(LevelUpTest, TheLevelsPrizesFlyOffOverTheMenu) {
    StartOnMenu(3);
    Run({"reach 4 until OpenLevelUpBagButton", "tap OpenLevelUpBagButton", "until scene RewardFeedbackScene",
         "tap SkipButton", "until target DoneButton", "tap DoneButton"});
    const auto flying = [] { return FindNode("Collected") && !FindNode("DoneButton"); };
    // The prizes are in flight for a short while only, so the nodes are gathered as soon as this
    // holds, with no step in between. Without that moment the check below would mean nothing,
    // hence the assert.
    ASSERT_TRUE(driver.TryUntil(flying, 5)) << "the prizes never flew off";
    const std::vector<Node*> shown = driving::Screen::ShownNodes();
    const bool menuShown = std::ranges::find(shown, FindNode("PlayButton")) != shown.end();
    EXPECT_TRUE(menuShown) << "the prizes fly over an empty backdrop";
    Run({"settle", "expect level == 4"});
}

TEST_F(LevelUpTest, TheNewLevelEndsInTheMiddleBetweenTheLevelsBeforeAndAfterIt) {
    StartOnMenu(3);
    Run({"reach 4 until OpenLevelUpBagButton", "wait 0.5"});
    std::vector<const Node*> labels;
    for (const Node* node : driving::Screen::ShownNodes()) {
        // The name alone could match labels elsewhere on screen, so only those inside the level-up
        // window count.
        if (node->name == "Level" && node->IsInside(*FindNode("LevelUpWindow"))) labels.push_back(node);
    }
    // The order in which nodes are listed says nothing about their place. Sorting by the centre's
    // x puts them left to right, so going from 3 to 4 must read 3, 4, 5.
    std::ranges::sort(labels, {}, [](const Node* label) { return label->WorldBounds().Centre().x; });
    std::vector<std::string> levels;
    for (const Node* label : labels) levels.push_back(label->Get<Text>()->GetText());
    EXPECT_EQ(levels, (std::vector<std::string>{"3", "4", "5"}));
}

TEST_F(LevelUpTest, TheFirstTwoLevelsAreWonInTheStarsLessons) {
    StartOnMenu(1);
    // All tutorials but the swipe and the stall are marked as played, which leaves just those two
    // lessons to come up.
    std::vector<std::string> others = TutorialManager::GetTutorialNames();
    std::erase(others, "Tutorial Swipe");
    std::erase(others, "Tutorial Stall");
    TutorialManager::AddPlayedTutorialList(others);
    TutorialManager::playTutorial = true;
    platform::Preferences::SetInt("firstTimePlayer", 0);
    for (const auto& [star, line] :
         {std::pair{ActorList::Hulmar, "a swipe"}, std::pair{ActorList::Elsabri, "a stall"}}) {
        // The level is read afresh in each round, because the first win raises it from 1 to 2 and
        // the second must go on to 3. The stars are only gained here, so their cards stay at 1.
        const int level = User().level();
        FillTheBar();
        Run({"tap PlayButton", "until scene GameScene", Format("until text {}", line), "settle"});
        EXPECT_EQ(User().level(), level + 1);
        EXPECT_EQ(CardOf(star)->level, 1);
    }
}

TEST_F(LevelUpTest, ACardsChallengeRaisesItOnceAndOnlyWhenWon) {
    StartOnMenu(2);
    const CardPtr card = CardOf(ActorList::Hulmar);
    const int coins = GameSettings::coins, cost = card->cost();
    // The loss comes first: the card must still be at 1 after it, and the win then takes it to 2.
    for (const bool win : {false, true}) {
        GameManager::GameControllerType = GameControllerTypes::SwipeTutorial;
        AppMainMenu::ActorCardLevelUp(card);
        Run({"until scene GameScene", win ? "play perfect" : "play miss", "settle scene CrackManager", "settle"});
        EXPECT_EQ(card->level, win ? 2 : 1);
        // A card left pending after either result could be raised by a later match, which the
        // ordinary match below would reveal.
        EXPECT_EQ(Progress::cardToLevelUp, nullptr);
    }
    Run({"tap PlayButton", "until target PlayStarButton", "tap PlayStarButton", "until gone MainMenu", "settle"});
    EXPECT_EQ(card->level, 2) << "the next match is an ordinary one";
    // Two challenges were played but only the won one is charged. With 500 coins, a cost of 100
    // and a victory worth 50, the balance is 450.
    EXPECT_EQ(GameSettings::coins, coins - cost + User().currentLevelPlayerProgression.coinsVictory);
    EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));

    // A card at level 10 gets a message in place of a challenge, and nothing may stay pending.
    card->level = 10;
    AppMainMenu::ActorCardLevelUp(card);
    Run({"until text has no challenge"});
    EXPECT_EQ(Progress::cardToLevelUp, nullptr);
}

/// A star's win whose answer is lost: refused, the service did nothing; late, past the deadline, it did it all.
struct LostAnswer {
    // This also picks the win to play: "PlayerLevelUp" fills the bar, and the other value goes
    // through a card's challenge.
    const char* function;
    bool late;
};

class LevelUpOnShapeTest : public LevelUpTest, public testing::WithParamInterface<Shape> {};

// The challenge's offer, from its title down to the star's name, fills the room above CHALLENGE on any screen, with
// no wide band of bare backdrop between the star and the buttons.
TEST_P(LevelUpOnShapeTest, TheChallengesOfferFillsItsRoom) {
    // The shape is set before the menu opens, so everything is laid out for that screen from the
    // start.
    const ShapedScreen screen{GetParam()};
    StartOnMenu(3);
    FillTheBar();
    // The star's name bursts in after the card has turned.
    Run({"tap PlayButton", "until target ChallengeButton", "wait 1.5"});
    ASSERT_TRUE(FindNode("StarName"));
    const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
    ASSERT_TRUE(band);
    EXPECT_LT(band->share, 0.15f) << "from " << band->top << " to " << band->bottom;
}

// The new level, its bar and its bag share the room below the status bar on any screen: a tall phone draws the bag
// larger and widens the gaps, where a band of the backdrop a sixth of a 9:21 phone ran between the bar and the bag.
TEST_P(LevelUpOnShapeTest, TheNewLevelFillsItsRoom) {
    const ShapedScreen screen{GetParam()};
    StartOnMenu(3);
    Run({"reach 4 until OpenLevelUpBagButton", "wait 1"});
    const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
    ASSERT_TRUE(band);
    // A band of a sixth is a share of about 0.167, which this limit rejects.
    EXPECT_LT(band->share, 0.15f) << "from " << band->top << " to " << band->bottom;
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores, so each
// shape's name must keep to that.
INSTANTIATE_TEST_SUITE_P(OnEveryShape, LevelUpOnShapeTest, testing::ValuesIn(ShapesToTheTallest),
                         [](const auto& shape) { return std::string{shape.param.name}; });

class LostStarAnswerTest : public LevelUpTest, public testing::WithParamInterface<LostAnswer> {};

TEST_P(LostStarAnswerTest, TheScreensEndAsTheServiceHoldsIt) {
    // Ten seconds beyond the link's deadline, the game has given up on the request although the
    // service has carried it out.
    constexpr double PastTheDeadline = platform::ServiceLink::DeadRequestSeconds + 10;
    const auto [function, late] = GetParam();
    // The function is a plain char pointer, so it is wrapped in a string_view to compare the text
    // and not the addresses.
    const bool playerLevel = std::string_view{function} == "PlayerLevelUp";
    StartOnMenu(3);
    if (playerLevel) FillTheBar();
    ServiceSpy spy;
    const std::string path = protocol::FunctionPath(function);
    late ? spy.Delay(path, PastTheDeadline) : spy.Refuse(path);
    if (playerLevel) {
        WinTheChallenge();
    } else {
        GameManager::GameControllerType = GameControllerTypes::SwipeTutorial;
        AppMainMenu::ActorCardLevelUp(CardOf(ActorList::Hulmar));
        Run({"until scene GameScene", "play perfect", "settle scene CrackManager", "settle"});
    }
    // The path works normally again before the audit, so only the win's own answer is lost.
    spy.Restore(path);
    Run({"audit"});
    // Only a late answer changes anything, since the service did its work. Late with
    // "PlayerLevelUp" gives player level 4 and card 1; late with "UpgradeItem" gives 3 and 2; both
    // refusals leave 3 and 1.
    EXPECT_EQ(User().level(), late && playerLevel ? 4 : 3);
    EXPECT_EQ(CardOf(ActorList::Hulmar)->level, late && !playerLevel ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(, LostStarAnswerTest,
                         testing::Values(LostAnswer{"PlayerLevelUp", false}, LostAnswer{"PlayerLevelUp", true},
                                         LostAnswer{"UpgradeItem", false}, LostAnswer{"UpgradeItem", true}));

TEST_F(LevelUpTest, ALevelWithoutARunOfItsOwnBorrowsOneOfTheTenthToTwentiethLevels) {
    StartOnMenu(2, "offline");
    const int level = GameSettings::GetNearestPlayerProgression(999).level + 1;
    std::vector<std::vector<int>> borrowable;
    for (const Json& entry : GameSettings::Config("playerLevelUpChallenge").Items()) {
        // The level is one past the table's last row. If the config did hold a run for it, nothing
        // would be borrowed and the test would prove nothing.
        ASSERT_NE(entry["Level"].AsInt(), level);
        // Both ends count: levels 10 and 20 may lend their run, 9 and 21 may not.
        if (entry["Level"].AsInt() >= 10 && entry["Level"].AsInt() <= 20)
            borrowable.push_back(FromJson<std::vector<int>>(entry["Trick"]));
    }
    User().SetLevel(level);
    User().RandomizedActor = ActorList::Hulmar;
    User().SetXp(User().currentLevelPlayerProgression.xp);
    Run({"tap PlayButton", "until target ChallengeButton", "tap ChallengeButton", "until scene GameScene"});
    EXPECT_THAT(borrowable, testing::Contains(GameAppDirector::currentChallenge->tricklist));
}

TEST_F(LevelUpTest, AWonCardChallengeChargesWhatTheServiceCharged) {
    StartOnMenu(2);
    const CardPtr card = CardOf(ActorList::Hulmar);
    const int coins = GameSettings::coins;
    ServiceSpy spy;
    // The service's price table may differ from the game's, and its level is the one that counts.
    const Json upgraded = Json::Object(
        {{"data", Json::Object({{"level", 3}, {"cost", 7}})}, {"VirtualCurrency", Json::Object({{"SC", coins - 7}})}});
    // The card stands at 1, so a game that merely added one would show 2, not 3. With 500 coins
    // the reply's balance is 493, whatever the card's own cost says.
    spy.Answer(protocol::FunctionPath("UpgradeItem"), Json::Object({{"result", upgraded}}).Dump());
    GameManager::GameControllerType = GameControllerTypes::SwipeTutorial;
    AppMainMenu::ActorCardLevelUp(card);
    Run({"until scene GameScene", "play perfect", "settle scene CrackManager", "settle"});
    EXPECT_EQ(card->level, 3);
    EXPECT_EQ(GameSettings::coins, coins - 7);
}

// The offer would stand over the star's victory, or wait behind it while the victory waits for the menu's arrival to
// end: it comes on the menu's next arrival. So does the gift, which neither the victory nor the roster that follows it
// sees open over them once the winnings have landed.
TEST_F(LevelUpTest, AWonCardsVictoryStandsAloneAndTheSupporterPackComesAtTheNextArrival) {
    StartOnMenu(2);
    // Removing the stored key lets the gift come due. Otherwise its absence during the victory
    // could pass without showing anything.
    platform::Preferences::DeleteKey(GameSettings::Config("freeGift")[0].AsString());
    GameManager::GameControllerType = GameControllerTypes::SwipeTutorial;
    AppMainMenu::ActorCardLevelUp(CardOf(ActorList::Hulmar));
    // The waits of 4 and 6 give each window time to open before the script says that it must not
    // have.
    Run({"watch windows", "until scene GameScene", "play perfect", "until target MenuButton", "tap MenuButton",
         "until text Star improved", "wait 4", "expect no scene Promo", "settle scene CrackManager", "wait 6",
         "expect no scene ChristmasGiftInterstitial", "settle"});
    // Loading the menu again makes the next arrival, where the offer comes first and the gift
    // after it.
    Scenes::Load(AppMainMenu::SceneName);
    Run({"until scene Promo", "wait 2", "settle target GiftButton", "settle"});
}

} // namespace
} // namespace QovGameLogic
