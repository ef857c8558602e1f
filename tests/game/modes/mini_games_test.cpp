#include "driver/empty_bands.h"
#include "driver/match_faults.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/characters/joints_on_screen.h"
#include "game/characters/locations/scenery.h"
#include "game/match/ball/grade_effect.h"
#include "game/match/combo/combo_controller.h"
#include "game/match/combo/score_pooling_system.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/match_test.h"
#include "game/modes/mini_games/skill/mini_game_shapes_controller.h"
#include "game/modes/mini_games/skill/mini_game_shapes_input_behaviour.h"
#include "game/modes/mini_games/speed/mini_game_speed_controller.h"
#include "game/modes/mini_games/technique/stall_controller_ping_pong.h"
#include "game/ui/sound/sound_manager.h"
#include "support/screen_shapes.h"

#include <limits>
#include <set>

namespace QovGameLogic {
namespace {

using testing_support::Shape;
using testing_support::ShapedScreen;
using testing_support::Shapes;
using testing_support::ShapesToTheTallest;

constexpr Vec2 Finger{540, 700};

class MiniGameTest : public MatchTest {
protected:
    static inline const std::vector<int> Deck{166, 46};

    /// Plays a match up to the first frame of that mini-game's intro.
    template <class Game = MiniGameController>
    Game& Earn(MiniGames game) {
        ComboController::Games = {game};
        Play(Deck, {.until = [] { return FindComponent<Game>() != nullptr; }});
        return *FindComponent<Game>();
    }

    void SkipIntro(const MiniGameController& game) {
        driver.Until(
            "the intro's end", [&game] { return !game.IsInIntro(); }, 3);
    }

    void Stroke(const std::vector<float>& distances) {
        Input::FeedPress(Finger);
        for (const float distance : distances) {
            driver.Step();
            Input::FeedMove(Finger + Vec2{distance, 0});
        }
        driver.Step();
        Input::FeedRelease(Finger + Vec2{distances.back(), 0});
        driver.Step();
    }
};

TEST_F(MiniGameTest, EachTakesTheStageAndGivesItBackWithItsScore) {
    for (const MiniGames kind : EnumValues<MiniGames>()) {
        SCOPED_TRACE(EnumName(kind));
        EXPECT_FALSE(MiniGameController::IsOn());
        const Ref<MiniGameController> game = Earn(kind);
        EXPECT_TRUE(MiniGameController::IsOn());
        const int before = Match().scoreCountPlayer;
        SkipIntro(*game);
        EXPECT_FALSE(FindTagged(Scenery::Tag));
        EXPECT_EQ(SoundManager::instance()->PlayingMusic(), "LoopTorcida");

        int bonus = 0;
        PlayOn({.until = [&] { return !game; }, .beforeFrame = [&] { bonus = game ? game->Score : bonus; }});
        EXPECT_GT(bonus, 0);
        EXPECT_EQ(Match().scoreCountPlayer, before + bonus);
        EXPECT_FALSE(MiniGameController::IsOn());
        EXPECT_TRUE(FindTagged(Scenery::Tag));
        EXPECT_FALSE(FindNode("MiniGamesBackground"));
        EXPECT_EQ(SoundManager::instance()->PlayingMusic(), GameSettings::user->profileSceneId);
    }
}

TEST_F(MiniGameTest, AnIdlePlayerIsHandedBackAfterTenSecondsWithNoPointsForFree) {
    for (const MiniGames kind : EnumValues<MiniGames>()) {
        SCOPED_TRACE(EnumName(kind));
        const Ref<MiniGameController> game = Earn(kind);
        const int before = Match().scoreCountPlayer;
        SkipIntro(*game);
        EXPECT_FALSE(driver.TryUntil([&] { return !game; }, 10));
        const int bonus = game->Score;
        EXPECT_TRUE(driver.TryUntil([&] { return !game; }, 1.5f));
        EXPECT_EQ(Match().scoreCountPlayer, before + bonus);
        PlayOn({});
        EXPECT_EQ(Grades(), std::vector<int>(MovementsOf(Deck), 1));
    }
}

TEST_F(MiniGameTest, APauseStopsTheClockAndLeavingInsideOneSpoilsNoLaterMatch) {
    for (const MiniGames kind : EnumValues<MiniGames>()) {
        SCOPED_TRACE(EnumName(kind));
        const Ref<MiniGameController> game = Earn(kind);
        SkipIntro(*game);
        driver.Tap("PauseBTN");
        driver.Wait(12);
        Stroke({200, 0});
        ASSERT_TRUE(game);
        EXPECT_EQ(game->Score, 0);

        Time::SetScale(1);
        EXPECT_TRUE(Earn(kind).IsInIntro());
        PlayOn({});
        EXPECT_EQ(Grades(), std::vector<int>(MovementsOf(Deck), 1));
    }
}

// A script plays on for as long as the path it took needs to earn the mini-game, and is told when the match ends, or
// its seconds pass, without it.
TEST_F(MiniGameTest, PlayingUntilAMiniGameStopsAtItsIntroAndFailsOnAMatchThatBringsNone) {
    ComboController::Games = {MiniGames::Skill};
    driving::OpenExhibition(Deck);
    AwaitMatch();
    EXPECT_THROW(driver.Run("play perfect 1 until scene MiniGameSkill"), driving::Failure);
    driver.Run("play perfect until scene MiniGameSkill");
    const Ref<MiniGameController> game = FindComponent<MiniGameController>();
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->IsInIntro());
    EXPECT_FALSE(Match().IsGameOver());

    EXPECT_THROW(driver.Run("play perfect until scene MiniGameSpeed"), driving::Failure);
    EXPECT_TRUE(Match().IsGameOver());
    EXPECT_THROW(driver.Run("play perfect soon"), driving::Failure);
}

TEST_F(MiniGameTest, TapsCountAfterTheIntroAndHurryTheStarUntilALapse) {
    auto& game = Earn<MiniGameSpeedController>(MiniGames::Speed);
    driver.TapAt(Finger);
    SkipIntro(game);
    EXPECT_EQ(game.Score, 0);

    driver.TapAt(Finger);
    EXPECT_FLOAT_EQ(game.Speed(), 1.15f);
    while (game.Score < 49) driver.TapAt(Finger);
    EXPECT_FLOAT_EQ(game.Speed(), 1.5f);
    EXPECT_TRUE(FindNode("Hints"));

    driver.TapAt(Finger);
    driver.Wait(0.6f);
    EXPECT_FLOAT_EQ(game.Speed(), 1);
    EXPECT_FALSE(FindNode("Hints"));
}

TEST_F(MiniGameTest, ALoopMustLeaveTheCircleAndComeBack) {
    // In the screen's points: the circle's radius is 100.5, and a finger must go farther to leave it.
    constexpr float Edge = 100.5f, Out = 101;
    const std::pair<std::vector<float>, int> cases[] = {
        {{Edge, 0}, 0}, {{Out}, 0}, {{10}, 0}, {{Out, Edge}, 2}, {{Out, 0, -Out, 0, Out, 0, Out}, 6},
    };
    auto& game = Earn<MiniGameShapesController>(MiniGames::Skill);
    SkipIntro(game);
    for (const auto& [distances, points] : cases) {
        const int before = game.Score;
        Stroke(distances);
        EXPECT_EQ(game.Score - before, points) << testing::PrintToString(distances);
    }
}

TEST_F(MiniGameTest, OnlyAnUnbrokenSecondInTheGreenZoneScores) {
    auto& game = Earn<StallController_PingPong>(MiniGames::Technique);
    game.ballSpeed = 0;
    SkipIntro(game);
    const float limit = game.bar->Size().y / 2 - game.greenBarSize / 2;
    driver.Wait(1);
    EXPECT_FLOAT_EQ(game.greenRect->AnchoredPosition().y, -limit);
    Input::FeedPress(Finger);
    driver.Wait(2);
    EXPECT_FLOAT_EQ(game.greenRect->AnchoredPosition().y, limit);
    EXPECT_EQ(game.Score, 0);

    game.barSpeed = 0;
    game.greenRect->SetAnchoredPosition({0, 0});
    const auto hold = [&](float height, float seconds) {
        game.ball->SetAnchoredPosition({0, height});
        driver.Wait(seconds);
    };
    hold(-game.greenBarSize, 0.9f);
    hold(-game.greenBarSize - 1, driver.FrameSeconds());
    hold(game.greenBarSize / 2, 0.9f);
    EXPECT_EQ(game.Score, 0);
    hold(-game.greenBarSize, 0.15f);
    EXPECT_EQ(game.Score, 1);
    hold(game.greenBarSize / 2 + 1, 1.2f);
    EXPECT_EQ(game.Score, 1);
}

// The parts of the technique mini-game's HUD at the screen's sides: the gauge, its white border included, and the combo
// bar with the star's card and name under it.
std::vector<const Node*> SideParts() {
    std::vector<const Node*> parts{FindNode("Gauge")->FindDescendant("Track")};
    if (!ComboController::Instance) return parts;
    const Node& bar = ComboController::Instance->node();
    parts.push_back(&bar);
    for (const Node* part : bar.Children())
        if (part->HasRect() && part->IsActiveInHierarchy()) parts.push_back(part);
    return parts;
}

/// Points between the foot of the combo tag and the highest point of a grade's burst on screen, which may be less than
/// 0.
std::optional<float> BurstsUnderTheTag() {
    const Text* tag = UIController::instance()->inGameComboBonusText.Get();
    if (!tag || !tag->node().IsActiveInHierarchy()) return std::nullopt;
    const Bounds2 box = tag->node().WorldBounds();
    std::optional<float> gap;
    for (const GradeEffect* burst : Instances<GradeEffect>::Active())
        for (const Vec2 point : burst->Outline())
            if (point.x > box.min.x && point.x < box.max.x)
                gap = std::min(gap.value_or(box.min.y), box.min.y - (ScreenShape::Height() - point.y));
    return gap;
}

// The star's spread hands keep clear of the HUD at either side, and the burst of each scoring touch round the ball
// under the combo tag, all through each of the stalls that the technique mini-game may pick, on every shape: a hand
// that passes under the gauge's border or the star's card reads as the star reaching into the HUD, and a burst's spikes
// on the tag hide its multiplier.
TEST_F(MiniGameTest, TheStarAndItsBurstsKeepClearOfTheHudInTheTechniqueGame) {
    // Metres round a joint that its limb and outline take up.
    constexpr float Flesh = 0.06f;
    // Points of backdrop to show between the nearest fingertip and the HUD.
    constexpr float Room = 6;
    // The game picks one of them at random: enough seeds to meet each.
    constexpr int Stalls = 3, Seeds = 24;
    for (const Shape& shape : ShapesToTheTallest) {
        std::set<std::string> seen;
        for (int seed = 1; seed <= Seeds && std::ssize(seen) < Stalls; ++seed) {
            const ShapedScreen screen{shape};
            Random::Shared().Reseed(seed);
            const Ref<StallController_PingPong> game = Earn<StallController_PingPong>(MiniGames::Technique);
            SkipIntro(*game);
            const std::string stall = Match().GetCurrentMovement()->animationName;
            if (!seen.insert(stall).second) {
                PlayOn({});
                continue;
            }
            float nearest = std::numeric_limits<float>::max(), underTheTag = nearest;
            std::string where;
            int frame = 0, bursts = 0;
            const auto measure = [&] {
                if (!game) return;
                ++frame;
                if (const std::optional<float> gap = BurstsUnderTheTag()) {
                    ++bursts;
                    underTheTag = std::min(underTheTag, *gap);
                }
                for (const Node* part : SideParts()) {
                    const Bounds2 box = part->WorldBounds();
                    for (const JointOnScreen& joint : JointsOnScreen(*Match().GetCurrentActorGO(), Flesh)) {
                        const float gap =
                            glm::distance(glm::clamp(joint.centre, box.min, box.max), joint.centre) - joint.radius;
                        if (gap >= nearest) continue;
                        nearest = gap;
                        where = Format("the {0} by the {1} at frame {2}", joint.joint->name, part->name, frame);
                    }
                }
            };
            PlayOn({.until = [&] { return !game; }, .beforeFrame = measure});
            EXPECT_GE(nearest, Room) << shape.name << ", " << stall << ": points from the HUD, " << where;
            ASSERT_GT(bursts, 0) << shape.name << ", " << stall;
            EXPECT_GE(underTheTag, Room) << shape.name << ", " << stall << ": points under the combo tag";
            PlayOn({});
        }
        EXPECT_EQ(std::ssize(seen), Stalls) << shape.name;
    }
}

// The counts that float up from each scoring touch keep clear of the star's head and body all through each mini-game,
// on every shape, as inspect sees them: a "+1" over his cheek or his collar reads as a mark on him.
TEST_F(MiniGameTest, TheCountsFloatUpBesideTheStar) {
    for (const MiniGames kind : EnumValues<MiniGames>()) {
        for (const Shape& shape : ShapesToTheTallest) {
            const ShapedScreen screen{shape};
            const Ref<MiniGameController> game = Earn(kind);
            SkipIntro(*game);
            int shown = 0, over = 0;
            std::string first;
            const auto look = [&] {
                if (!game) return;
                for (const Ref<Text>& label : game->m_scorePooling->labels)
                    shown += label->node().IsActiveInHierarchy();
                for (const std::string& fault : driving::MatchFaults::Find()) {
                    if (fault.find("mini-game's count") == std::string::npos) continue;
                    if (over++ == 0) first = fault;
                }
            };
            PlayOn({.until = [&] { return !game; }, .beforeFrame = look});
            EXPECT_GT(shown, 0) << EnumName(kind) << " on " << shape.name;
            EXPECT_EQ(over, 0) << EnumName(kind) << " on " << shape.name << ": " << first;
            PlayOn({});
        }
    }
}

// Each mini-game's how-to-play card stands as one block in the middle of any screen, with no band of bare curtain
// above, below or inside it taller than a tenth of the screen (a rule of one line leaves none under its letters), its
// star drawn larger on a taller screen and cut by its sides only where its picture is bare, where the tallest phone
// kept the star at the drawn shape's size between bands of over a ninth of it; and its curtain reaches past the
// screen's edges far enough that its coloured border never shows along them, on a notched screen too.
TEST_F(MiniGameTest, OnEveryShapeTheHowToPlayCardFillsTheScreen) {
    // The border that the curtain's edge is drawn with.
    constexpr float Border = 36;
    for (const char* scene : {"MiniGameSpeed", "MiniGameSkill", "MiniGameTechnique"}) {
        for (const Shape& shape : ShapesToTheTallest) {
            const ShapedScreen screen{shape};
            Open(scene, LoadMode::Single);
            driver.Wait(1);
            const std::string where = std::string{scene} + " on " + std::string{shape.name};
            ASSERT_TRUE(FindComponent<MiniGameController>()->IsInIntro()) << where;
            const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
            ASSERT_TRUE(band) << where;
            EXPECT_LT(band->share, 0.1f) << where << ": from " << band->top << " to " << band->bottom;
            EXPECT_LE(FindNode("Star")->WorldBounds().Size().x, ScreenShape::Width() + 0.5f) << where;
            const Bounds2 curtain = FindNode("Curtain")->WorldBounds();
            EXPECT_LE(curtain.min.y, -Border) << where;
            EXPECT_GE(curtain.max.y, ScreenShape::Height() + Border) << where;
        }
    }
}

TEST_F(MiniGameTest, EachRunsWithoutAMatch) {
    for (const char* scene : {"MiniGameSpeed", "MiniGameSkill", "MiniGameTechnique"}) {
        Open(scene, LoadMode::Single);
        const MiniGameController& game = *FindComponent<MiniGameController>();
        SkipIntro(game);
        Stroke({200, 0});
        EXPECT_EQ(game.Score > 0, scene != std::string_view{"MiniGameTechnique"}) << scene;
        driver.Wait(12);
    }
}

} // namespace
} // namespace QovGameLogic
