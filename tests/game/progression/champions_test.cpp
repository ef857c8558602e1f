#include "../match/match_test.h"
#include "driver/empty_bands.h"
#include "driver/figure_faults.h"
#include "driver/match_faults.h"
#include "driver/screen_reader.h"
#include "engine/input/input.h"
#include "game/app/edition/app_events_controller.h"
#include "game/data/game_settings.h"
#include "game/kit/theme.h"
#include "game/match/game_app_director.h"
#include "game/match/hud/ui_controller.h"
#include "game/modes/mini_games/mini_game_controller.h"
#include "game/modes/results/app_game_status.h"
#include "game/progression/champions/champion_game_status_handler.h"
#include "game/progression/champions/champion_manager.h"
#include "game/progression/champions/map/champions_map_button.h"
#include "game/progression/energy/energy_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "platform/ads/house_clip.h"
#include "platform/preferences.h"
#include "support/screen_shapes.h"
#include "support/service_spy.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

class ChampionsTest : public MatchTest {
protected:
    static const ChampionStages& Stages() { return ChampionManager::GetAllStages(); }

    static void Win(int id, int points) {
        ChampionManager::SelectChallenge(id);
        ChampionManager::PlayerWin(points);
    }

    void OpenMap() {
        Preferences::SetInt("UNLOCK_STAR_ROAD", 3);
        Open("ChampionsMap", LoadMode::Single);
        driver.Wait(1);
    }

    void Run(std::initializer_list<const char*> lines) {
        for (const char* line : lines) driver.Run(line);
    }

    void PlayToResults(int id) {
        ChampionManager::SelectChallenge(id);
        ChampionManager::StartChapionChallenge();
        Run({"until scene LoadingGameMode", "play perfect", "until target MenuButton"});
    }
};

TEST_F(ChampionsTest, EveryStageOpensWithTwoStarsAChallengeFromThoseBefore) {
    int challenges = 0;
    for (const ChampionStagePtr& stage : Stages()) {
        EXPECT_LE(stage->Stars, 2 * challenges) << stage->name;
        EXPECT_LE(stage->Tricks.size(), Rooftops::Slots.size()) << stage->name;
        EXPECT_TRUE(stage->ActorSprite() && stage->FigureSprite()) << stage->name;
        EXPECT_TRUE(SceneLocationItem::Load(stage->location)) << stage->name;
        for (const ChampionTrickPtr& trick : stage->Tricks) EXPECT_EQ(trick->Id, ++challenges);
    }
    EXPECT_GE(challenges, 100) << "an achievement asks for that many wins";
}

class ChampionsOfStar : public ChampionsTest, public testing::WithParamInterface<int> {};

TEST_P(ChampionsOfStar, PerfectPlayEarnsThreeStarsAndTheFullMark) {
    const ActorList star = ChampionManager::GetPreWorldFilter(Stages()).at(GetParam())->Actor;
    for (const ChampionStagePtr& stage : ChampionManager::GetAllStagesByActor(Stages(), star)) {
        for (const ChampionTrickPtr& trick : stage->Tricks) {
            PlayToResults(trick->Id);
            const ChampionSave save = ChampionManager::LoadState().back();
            EXPECT_EQ(save.TrickId, trick->Id);
            EXPECT_EQ(save.Stars, 3) << trick->Id;
            EXPECT_GE(save.Points, trick->maxPoints) << trick->Id;
            EXPECT_EQ(trick->LoadPlayerResultNoMiss(), 1) << trick->Id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Champions, ChampionsOfStar, testing::Range(0, 5));

TEST_F(ChampionsTest, KeepsTheBestScoresAndReportsTheirSum) {
    const ServiceSpy spy;
    const ChampionTrick& first = *Stages()[0]->Tricks[0];
    Preferences::SetString("CS", "{not a list");

    Win(1, first.twoStarPoints - 1);
    EXPECT_EQ(ChampionManager::LoadState().at(0).Stars, 1);
    Win(1, first.twoStarPoints);
    Win(1, first.oneStarPoints);
    Win(2, 9000);
    Settle();

    const ChampionSaves saves = ChampionManager::LoadState();
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].Stars, 2);
    EXPECT_EQ(saves[0].Points, first.twoStarPoints);
    const std::vector<Json> sent = spy.Sent(protocol::Route::Statistics);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent.back()["statistics"][0]["StatisticName"], "champions");
    EXPECT_EQ(sent.back()["statistics"][0]["Value"], first.twoStarPoints + 9000);
}

class ChampionsFraming : public ChampionsTest, public testing::WithParamInterface<testing_support::Shape> {
protected:
    /// The star's height on the screen, as a share of the screen's.
    static float StarsShare() {
        return driving::FigureFaults::OutlineOnScreen(*GameManager::Instance()->character).Size().y /
               ScreenShape::Height();
    }
    /// The same, of the height between a notch's and a home bar's insets, which the match's HUD keeps to.
    static float StarsShareOfTheSafeHeight() {
        return StarsShare() * ScreenShape::Height() / ScreenShape::SafeHeight();
    }

    /// Plays a challenge through to its results, looking at each frame of its play.
    void PlayChallenge(int id, const std::function<void()>& look) {
        ChampionManager::SelectChallenge(id);
        ChampionManager::StartChapionChallenge();
        driver.Run("until scene LoadingGameMode");
        driver.Until("the match", [] {
            return GameManager::Instance() && UIController::instance() &&
                   GameManager::Instance()->currentState != GameState::Finished;
        });
        PlayOn({.until = [] { return GameManager::Instance()->currentState == GameState::Finished; },
                .beforeFrame = look});
        driver.Run("until target MenuButton");
    }
};

// In the pictures the star fills more than half the screen's height. The camera keeps the ring of a high ball under
// the score, which leaves the star smaller at the top of a throw; with the foot of the screen free of cards it rises
// before it backs away, and on a tall phone, which sees further up and down, it stands nearer.
TEST_P(ChampionsFraming, TheStarStandsAsLargeAsTheBallLetsIt) {
    const testing_support::ShapedScreen screen{GetParam()};
    ChampionManager::SelectChallenge(1);
    ChampionManager::StartChapionChallenge();
    driver.Until("the match", [] { return GameManager::Instance() && UIController::instance(); });
    driver.Wait(1);
    EXPECT_GE(StarsShare(), 0.44f) << "waiting for the first touch";
    float smallest = 1;
    // A mini-game, which a full combo bar earns, backs the camera away to show the star's widest reach whole; its
    // frames, and the second and a half in which the camera comes back from it, are not the high throw's.
    int settling = 0;
    PlayOn({.until = [] { return GameManager::Instance()->currentState == GameState::Finished; },
            .beforeFrame =
                [&] {
                    if (FindComponent<MiniGameController>())
                        settling = 90;
                    else if (settling > 0)
                        --settling;
                    else
                        smallest = std::min(smallest, StarsShare());
                }});
    EXPECT_GE(smallest, 0.3f) << "at the top of the highest throw";
}

// A stall backs the camera away to make room for its bar under the star; on a tall phone it stays as much nearer as the
// rest of the challenge does, so that the star does not shrink for it.
TEST_P(ChampionsFraming, AStallKeepsTheStarsSize) {
    constexpr int ChallengeWithAStall = 12;
    const testing_support::ShapedScreen screen{GetParam()};
    ChampionManager::SelectChallenge(ChallengeWithAStall);
    ChampionManager::StartChapionChallenge();
    driver.Until("the match", [] { return GameManager::Instance() && UIController::instance(); });
    float smallest = 1;
    std::vector<std::string> faults;
    PlayOn({.until = [] { return GameManager::Instance()->currentState == GameState::Finished; },
            .beforeFrame =
                [&] {
                    if (!Scenes::IsLoaded("StallUI") || FindComponent<MiniGameController>()) return;
                    smallest = std::min(smallest, StarsShare());
                    if (faults.empty()) faults = driving::MatchFaults::Find();
                }});
    ASSERT_LT(smallest, 1) << "no stall was played";
    EXPECT_GE(smallest, 0.39f) << "in the stall";
    EXPECT_EQ(faults, std::vector<std::string>{}) << "the stall bar stays clear of the star's shoes";
}

// At the top of a high throw the pictures' framing cannot be had: they show the star at nearly half the screen's
// height with the ball at her head, while a ball three metres up keeps its ring under the combo tag with the star's
// feet over the touch buttons' line. The camera uses all of that room: the feet as low as a home bar leaves them, and
// the ring no higher than it reaches once it opens, some way into the fall, rather than at its widest round the top.
TEST_P(ChampionsFraming, AtTheTopOfAHighThrowTheStarFillsTheRoomUnderTheRing) {
    const testing_support::ShapedScreen screen{GetParam()};
    // The least share of the safe height that the star fills at the top of a throw so many metres high.
    const std::map<float, float> least{{2.5f, 0.39f}, {2.85f, 0.35f}, {3.1f, 0.32f}};
    std::map<float, float> seen;
    for (const auto& [apex, share] : least) seen[apex] = 1;
    for (const int challenge : {1, 5, 9}) {
        float last = 0;
        bool rising = false;
        // A mini-game backs the camera away, and it takes a second and a half to come back.
        int settling = 0;
        PlayChallenge(challenge, [&] {
            const float height = GameManager::Instance()->ball->Position().y;
            const auto listed = least.lower_bound(last - 0.05f);
            if (FindComponent<MiniGameController>())
                settling = 90;
            else if (settling > 0)
                --settling;
            else if (rising && height < last && listed != least.end() && listed->first < last + 0.05f)
                seen[listed->first] = std::min(seen[listed->first], StarsShareOfTheSafeHeight());
            rising = height > last;
            last = height;
        });
    }
    for (const auto& [apex, share] : least) {
        EXPECT_LT(seen[apex], 1) << "no throw to " << apex << " m";
        EXPECT_GE(seen[apex], share) << "at the top of a throw to " << apex << " m";
    }
}

// The ring that closes on a falling ball tells the moment to tap. A tall phone's camera stands nearer, to keep the
// star as large as on the drawn shape, and so sees less of the pitch's width: a ball played out to the side or
// toward the camera keeps its ring inside the safe area and under the combo tag all the same.
TEST_P(ChampionsFraming, TheRingKeepsInsideTheSafeAreaAndUnderTheComboTag) {
    const testing_support::ShapedScreen screen{GetParam()};
    std::vector<std::string> faults;
    // Balls played wide to the left, to the right and to both sides, and a high one as the camera leans in.
    for (const int challenge : {2, 7, 10, 16})
        PlayChallenge(challenge, [&] {
            for (const std::string& fault : driving::MatchFaults::Find())
                if (fault.starts_with("the ring") && faults.size() < 3)
                    faults.push_back("challenge " + std::to_string(challenge) + ": " + fault);
        });
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// The results stand the star over their score panel as a match against a rival stands the figures over the columns:
// in the close view the panel hides her from above the knees down or not at all, never cutting through her shins nor
// showing the ball on its edge, and once the camera has backed away her shoes and the ball stand clear above it.
TEST_P(ChampionsFraming, TheResultsPanelCutsTheStarCleanlyAndKeepsTheBallOffItsEdge) {
    const testing_support::ShapedScreen screen{GetParam()};
    PlayChallenge(1, [] {});
    std::vector<std::string> faults;
    bool backedAway = false;
    // Through the close view, the camera's backing away and the first passes of the replay.
    for (int frame = 0; frame < 60 * 8; ++frame, driver.Step()) {
        backedAway = backedAway || FindComponent<AppGameStatus>()->CameraHasBackedAway();
        for (const std::string& fault : driving::FigureFaults::Find())
            if (faults.size() < 3) faults.push_back(Format("frame {0}: {1}", frame, fault));
    }
    EXPECT_TRUE(backedAway) << "the camera never backed away";
    EXPECT_EQ(faults, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shapes, ChampionsFraming, testing::ValuesIn(testing_support::ShapesToTheTallest),
                         [](const testing::TestParamInfo<testing_support::Shape>& shape) {
                             return std::string(shape.param.name);
                         });

TEST_F(ChampionsTest, TheMapOpensWhatHasBeenEarned) {
    ASSERT_EQ(Stages()[1]->Stars, 7);
    Win(1, 9000);
    Win(3, 9000);
    OpenMap();
    Run({"tap Elsabri", "wait 1", "expect text 6/15", "expect text 2/5", "expect text 0/5", "expect no text 0/0"});
    Run({"tap Stage2", "wait 1", "expect no target Challenge1", "tap Stage1", "wait 1"});
    std::vector<Rooftops::Look> looks;
    for (int number = 1; number <= 4; ++number)
        looks.push_back(FindNode(Format("Challenge{}", number))->Get<ChampionsMapButton>()->ShownLook());
    using enum Rooftops::Look;
    EXPECT_EQ(looks, (std::vector{Won, Next, Won, Locked}));

    Win(2, Stages()[0]->Tricks[1]->oneStarPoints);
    OpenMap();
    Run({"tap Elsabri", "tap Stage2", "until target Challenge1"});
}

TEST_F(ChampionsTest, TheMenusShortcutPlaysTheNextChallengeUntilNoneIsLeft) {
    for (int id = 1; id <= 5; ++id) Win(id, 9000);
    GameManager::GameControllerType = GameControllerTypes::ShowOff;
    AppMainMenu::ChampionClick();
    Run({"play perfect", "until target ContinueButton"});
    EXPECT_EQ(ChampionManager::LoadState().back().TrickId, 6);
    EXPECT_EQ(ChampionManager::LoadState().back().Stage, Stages()[1]->name);

    ChampionManager::TestSave();
    AppMainMenu::ChampionClick();
    driver.Run("until text played every champion challenge");
}

TEST_F(ChampionsTest, ContinueAsksOnceSurvivesAFailureAndEndsTheStageOnTheMap) {
    PlayToResults(5);
    ServiceSpy spy;
    const std::string consume = protocol::FunctionPath("ConsumeEnergy");
    spy.Refuse(consume);
    auto& handler = *FindComponent<ChampionGameStatusHandler>();
    handler.ContinueButtonClick();
    handler.ContinueButtonClick();
    Settle();
    ASSERT_EQ(spy.Sent(consume).size(), 1u);
    EXPECT_NE(spy.Sent(consume)[0]["chargeKey"].AsString(), "") << "a retry of it is charged once";

    spy.Restore(consume);
    Run({"tap ContinueButton", "until scene ChampionsMap"});
    EXPECT_EQ(ServerBalance("ED"), 4);
}

TEST_F(ChampionsTest, EveryWayOutOfAResultCountsOnceTowardAnAdvert) {
    std::vector<int> advertAfter;
    const char* const exits[] = {"tap MenuButton", "tap ContinueButton", "tap MenuButton", "tap ContinueButton",
                                 "back",           "tap MenuButton"};
    for (int result = 1; result <= std::ssize(exits); ++result) {
        PlayToResults(1);
        if (result == 2) {
            // Refused energy keeps the result on screen, and tapping again counts no more.
            ServiceSpy spy;
            spy.Refuse(protocol::FunctionPath("ConsumeEnergy"));
            Run({"wait 1", "tap ContinueButton", "wait 2"});
        }
        Run({"wait 1", exits[result - 1]});
        driver.Wait(1);
        if (FindComponent<platform::HouseClip>()) advertAfter.push_back(result);
        driver.Until("the advert's end", [] { return !FindComponent<platform::HouseClip>(); });
        Settle();
    }
    EXPECT_EQ(advertAfter, (std::vector{3, 6}));
}

TEST_F(ChampionsTest, EnergyCountsDownToItsNextPointAndIsNotRefilledWithoutGems) {
    Call("ConsumeEnergy");
    Call("ConsumeEnergy");
    const Json allGems = ToJson(protocol::CurrencyRequest{"HC", GameSettings::gems});
    ASSERT_EQ(ServiceClient::Exchange("/v1/currency/subtract", allGems)["Balance"], 0);
    GameSettings::gems = 0;
    driver.Run("skip 0.16");
    OpenMap();
    EXPECT_EQ(EnergyManager::instance()->Energy, 3);
    Run({"until text More in 00:02", "until text More in 09:5"});
    EXPECT_EQ(EnergyManager::instance()->Energy, 4);

    ServiceSpy spy;
    Run({"tap EnergyButton", "tap RefillButton", "until text Not enough gems"});
    EXPECT_EQ(GameSettings::gems, 0);
    EXPECT_EQ(ServerBalance("ED"), 4);
    const std::vector<Json> sent = spy.Sent(protocol::FunctionPath("RefilEnergy"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0]["chargeKey"].AsString(), "") << "a retry of it is charged once";
}

TEST_F(ChampionsTest, TheEnergyModalShowsTheGemsWithinItself) {
    Call("ConsumeEnergy");
    OpenMap();
    Run({"tap EnergyButton", "until target RefillButton", "wait 1"});
    const Node* const wallet = FindNode("Gems");
    ASSERT_NE(wallet, nullptr);
    const Bounds2 shown = wallet->WorldBounds(), panel = FindNode("RefillButton")->Parent()->Parent()->WorldBounds();
    EXPECT_TRUE(panel.Contains(shown.min) && panel.Contains(shown.max));
    EXPECT_EQ(wallet->FindDescendant("Value")->Get<Text>()->GetText(), LocalizedDigits(GameSettings::gems));
}

// A place's road of challenges reaches down to the play panel on any screen, its next challenge's disc clear of the
// panel's top: a tall phone lowers the roofs and sets them further apart, where the road kept the drawn shape's
// height and left a sixth of a 9:21 phone of bare walls above the panel.
TEST_F(ChampionsTest, OnEveryShapeAPlacesChallengesReachDownToThePlayPanel) {
    for (const testing_support::Shape& shape : testing_support::ShapesToTheTallest) {
        const testing_support::ShapedScreen shaped{shape};
        OpenMap();
        Run({"tap Elsabri", "wait 1", "tap Stage1", "wait 1.5"});
        const Bounds2 disc = FindNode("Challenge1")->FindDescendant("Disc")->WorldBounds();
        const Bounds2 panel = FindNode("NextChallenge")->WorldBounds();
        EXPECT_GT(disc.min.y, panel.max.y) << shape.name << ": the disc's foot overlaps the panel's top";
        const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
        ASSERT_TRUE(band) << shape.name;
        EXPECT_LT(band->share, 0.1f) << shape.name << ": from " << band->top << " to " << band->bottom;
    }
}

// The place's name keeps the kit's gap from PLAY in either language, where the longer Portuguese name ran up to
// the button's slanted edge.
// A phone's panel shrinks a long name to keep it clear of PLAY; a tablet's wider panel leaves it its size.
TEST_F(ChampionsTest, ThePlacesNameKeepsClearOfPlay) {
    for (const char* language : {"en", "pt-BR"}) {
        LocalizationManager::ChangeLanguage(language);
        for (const testing_support::Shape& shape : testing_support::Shapes) {
            const testing_support::ShapedScreen shaped{shape};
            OpenMap();
            Run({"tap Elsabri", "wait 1", "tap Stage1", "wait 1.5"});
            Text& name = *FindNode("CityName")->Get<Text>();
            const float inkEnd = name.node().WorldBounds().min.x + name.Fitted().extent.x;
            EXPECT_LE(inkEnd + kit::Gap, FindNode("PlayChallengeButton")->WorldBounds().min.x)
                << language << " on " << shape.name << ": " << name.GetText();
            if (shape.name == testing_support::Tablet.name) {
                EXPECT_GE(name.Fitted().size, name.style.size - 0.5f) << language << ": " << name.GetText();
            }
        }
    }
    LocalizationManager::ChangeLanguage("en");
}

TEST_F(ChampionsTest, EnergyWithoutARechargeTimeShowsItsBalanceAlone) {
    Call("ConsumeEnergy");
    Json inventory = ServiceClient::Exchange(protocol::Route::Inventory, Json::Object());
    inventory.Set("VirtualCurrencyRechargeTimes", Json::Object());
    ServiceSpy spy;
    spy.Answer(protocol::Route::Inventory, inventory.Dump());
    EnergyManager::instance()->RechargeEnergy.reset();
    OpenMap();
    Run({"wait 2", "expect no text More in"});
    EXPECT_EQ(EnergyManager::instance()->Energy, 4);
}

// The champions' road fills the room below its summary on any screen: a tall phone sets the stars' posters apart,
// where a fifth of a 9:21 phone stayed bare skyline below the last.
TEST_F(ChampionsTest, OnEveryShapeTheRoadFillsItsRoom) {
    for (const testing_support::Shape& shape : testing_support::ShapesToTheTallest) {
        const testing_support::ShapedScreen shaped{shape};
        OpenMap();
        const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
        ASSERT_TRUE(band) << shape.name;
        EXPECT_LT(band->share, 0.15f) << shape.name << ": from " << band->top << " to " << band->bottom;
    }
}

// On the road each star's name ends before its figure's picture begins, the figures' fists and elbows then more than
// the look's margin from its letters, on every shape, where the longest names ("MAYA GRAZIEL") ran up against them.
TEST_F(ChampionsTest, OnEveryShapeTheRoadsNamesEndBeforeTheirFigures) {
    for (const testing_support::Shape& shape : testing_support::ShapesToTheTallest) {
        const testing_support::ShapedScreen shaped{shape};
        OpenMap();
        const std::vector<Node*> figures = FindNodes([](const Node& node) { return node.name == "Figure"; });
        ASSERT_EQ(figures.size(), ChampionManager::GetPreWorldFilter(Stages()).size()) << shape.name;
        for (const Node* figure : figures) {
            const Node& poster = *figure->Parent()->Parent();
            Text& name = *poster.FindChild("Name")->Get<Text>();
            EXPECT_LE(name.WorldInk().max.x, figure->WorldBounds().min.x) << shape.name << ": " << name.GetText();
            EXPECT_GE(name.Fitted().size, name.style.size * 0.75f) << shape.name << ": " << name.GetText();
        }
    }
}

// A star's places fill the room below the star's summary on any screen: a tall phone spreads them, where a band of
// the skyline ran below the last.
TEST_F(ChampionsTest, OnEveryShapeAStarsPlacesFillTheirRoom) {
    for (const testing_support::Shape& shape : testing_support::ShapesToTheTallest) {
        const testing_support::ShapedScreen shaped{shape};
        OpenMap();
        Run({"tap Elsabri", "wait 1.5"});
        const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
        ASSERT_TRUE(band) << shape.name;
        EXPECT_LT(band->share, 0.15f) << shape.name << ": from " << band->top << " to " << band->bottom;
    }
}

TEST_F(ChampionsTest, ABackKeyHeldDownClimbsOnePage) {
    OpenMap();
    Run({"tap Elsabri", "wait 1", "tap Stage1", "wait 1"});
    Input::FeedKey(Key::Back, true);
    for (int frame = 0; frame < 10; ++frame) driver.Step();
    Input::FeedKey(Key::Back, false);
    Run({"wait 1", "expect target Stage1", "expect scene ChampionsMap"});
}

} // namespace
} // namespace QovGameLogic
