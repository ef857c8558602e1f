#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/look_up.h"
#include "engine/ui/text.h"
#include "game/characters/joints_on_screen.h"
#include "game/match/ball/ball_feedback.h"
#include "game/match/ball/grade_effect.h"
#include "game/match/ball/tap_marker.h"
#include "game/match/combo/combo_controller.h"
#include "game/match/game_configs.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/pause/pause_screen.h"
#include "game/match/stall/stall_controller.h"
#include "game/tricks/data/trick_path_list.h"
#include "match_test.h"
#include "service/data/game_data.h"
#include "support/screen_shapes.h"

namespace QovGameLogic {
namespace {

using testing::AnyOf;
using testing::Each;

/// A live run at one grade throughout: every step of a stall scores.
int ScoreOfRun(const TrickList& tricks, BallHitRange grade) {
    int total = 0, streak = 0;
    for (const TrickPtr& trick : tricks) {
        for (const MovementPtr& movement : trick->movementList) {
            for (int step = movement->type == MovementType::Stall ? movement->steps : 1; step > 0; --step) {
                total += PointsAtLevel(*movement, 1) * MultiplierFor(grade, streak++, GameConfigs{});
            }
        }
    }
    return total;
}

/// What the service takes for the best that these tricks can score.
int HighestScoreOf(const TrickList& tricks) {
    std::vector<protocol::MovementWorth> run;
    for (const TrickPtr& trick : tricks) {
        for (const MovementPtr& movement : trick->movementList) {
            const bool isStall = movement->type == MovementType::Stall;
            run.push_back({PointsAtLevel(*movement, 1), isStall ? movement->steps : 1, isStall});
        }
    }
    return protocol::HighestScore(run, GameConfigs{});
}

/// Keeps mini-games, whose points no rule foretells, out of a run.
void CloseComboBar() {
    ComboController::Instance = nullptr;
}

struct Pace {
    driving::Skill skill;
    int framesPerSecond;
};

class CatalogueTest : public MatchTest, public testing::WithParamInterface<Pace> {};

TEST_P(CatalogueTest, EveryTrickEarnsTheGradeThatWasAimedAt) {
    constexpr size_t TricksInAMatch = 6;
    const auto [skill, framesPerSecond] = GetParam();
    const BallHitRange grade = skill == Skill::Perfect ? BallHitRange::Perfect : BallHitRange::Good;
    TrickPathList index;
    index.LoadTrickPathList();
    std::vector<int> ids;
    for (const TrickPtr& trick : TrickData::LoadTrickList(index.trickPathList)) ids.push_back(trick->id);
    ASSERT_GT(ids.size(), 50u);

    const nd::service::GameData data{nd::service::GameData::ReadPackaged()};
    driving::Driver paced{{.framesPerSecond = framesPerSecond}};
    for (size_t first = 0; first < ids.size(); first += TricksInAMatch) {
        const std::vector<int> deck(ids.begin() + first, ids.begin() + std::min(first + TricksInAMatch, ids.size()));
        SCOPED_TRACE(testing::PrintToString(deck));
        driving::OpenExhibition(deck);
        AwaitMatch();
        const std::int64_t start = WallClock::UnixMilliseconds();
        driving::Player(paced, {.skill = skill, .beforeFrame = CloseComboBar}).Play();

        ASSERT_TRUE(Match().IsGameOver());
        // The service takes a result no sooner than this after the last, so no real match may be quicker.
        EXPECT_GE(WallClock::UnixMilliseconds() - start, data.ShortestMatchMilliseconds(deck));
        ASSERT_EQ(std::ssize(Grades()), MovementsOf(deck));
        if (skill == Skill::Miss) {
            EXPECT_THAT(Grades(), Each(AnyOf(0, 4)));
            EXPECT_EQ(Match().scoreCountPlayer, 0);
        } else {
            EXPECT_THAT(Grades(), Each(static_cast<int>(grade)));
            EXPECT_EQ(Match().scoreCountPlayer, ScoreOfRun(Match().trickList, grade));
            if (skill == Skill::Perfect) {
                EXPECT_EQ(Match().scoreCountPlayer, HighestScoreOf(Match().trickList));
            }
        }
    }
}

std::vector<Pace> Runs() {
    std::vector<Pace> runs;
    for (const auto skill : {driving::Skill::Perfect, driving::Skill::Good, driving::Skill::Miss}) {
        for (const int rate : {30, 60, 144}) runs.push_back({skill, rate});
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Match, CatalogueTest, testing::ValuesIn(Runs()), [](const auto& run) {
    return Format("{0}At{1}", run.param.skill, run.param.framesPerSecond);
});

TEST_F(MatchTest, HitchesNeverHangAMatch) {
    const auto hitch = [this] {
        if (driver.Dice().Chance(0.04)) driver.Step(0.25f);
    };
    for (int round = 0; round < 12; ++round) {
        std::vector<int> deck = MixedDeck;
        driver.Dice().Shuffle(deck);
        Play(deck, {.skill = static_cast<Skill>(round % 4), .beforeFrame = hitch});
        ASSERT_TRUE(Match().IsGameOver());
        EXPECT_EQ(std::ssize(Grades()), MovementsOf(deck));
    }
}

TEST_F(MatchTest, AnUnsteadyHandLandsTheStarterTricksButNotAllPerfectly) {
    int movements = 0, hits = 0, perfects = 0;
    for (int round = 0; round < 10; ++round) {
        Play({46, 47, 48, 49}, {.skill = Skill::Human});
        for (const int grade : Grades()) {
            ++movements;
            hits += IsSuccess(grade);
            perfects += grade == 1;
        }
    }
    EXPECT_GE(hits * 10, movements * 9);
    EXPECT_LT(perfects, hits);
}

TEST_F(MatchTest, TheBallArrivesOnTimeAndTheCameraKeepsItInView) {
    float highest = 0, farthest = 0;
    Play(MixedDeck, {.beforeFrame = [&] {
             CloseComboBar();
             const BallBehaviour& ball = *Match().ball;
             const Vec3 seen = Camera::Main()->WorldToScreen(ball.Position());
             EXPECT_TRUE(seen.x > 0 && seen.x < ScreenWidth && seen.y > 0) << "in " << EnumName(Match().currentState);
             highest = std::max(highest, seen.y);
             if (Match().currentState != GameState::WaitingForAnimation ||
                 ball.timeLeftToEndpoint > driver.FrameSeconds())
                 return;
             farthest =
                 std::max(farthest, glm::distance(ball.Position(), Match().GetCurrentMovementBodyPart()->Position()));
         }});
    EXPECT_LT(highest, ScreenHeight - 100);
    EXPECT_GT(farthest, 0);
    EXPECT_LT(farthest, 0.25f) << "more than the fall of the last two frames";
}

TEST_F(MatchTest, TheCameraBacksAwaySoThatAHighBallPassesUnderTheScore) {
    // Shoulders, heads and temples, and the high balls between them.
    const std::vector<int> highDeck{53, 62, 74, 50};
    float closest = ScreenHeight, feetOverCards = ScreenHeight;
    Play(highDeck, {.beforeFrame = [&] {
             CloseComboBar();
             const BallBehaviour& ball = *Match().ball;
             if (!ball.ballThrown || ball.isStopped()) return;
             const UIController& hud = *UIController::instance();
             const Camera& camera = *Camera::Main();
             const Vec3 seen = camera.WorldToScreen(ball.Position());
             const float top = seen.y + BallBehaviour::Radius * ScreenHeight / camera.ViewHeightAt(seen.z);
             closest = std::min(closest, hud.inGameScore->WorldBounds().min.y - top);
             const float feet = camera.WorldToScreen(Match().GetCurrentActorGO()->Position()).y;
             feetOverCards = std::min(feetOverCards, feet - hud.cardListRoot->WorldBounds().max.y);
         }});
    EXPECT_GT(closest, 0) << "points of overlap with the score or its combo tag";
    EXPECT_GT(feetOverCards, 0) << "points of the star's feet among the trick cards";
}

/// The most points that a grade's burst reaches up into the combo tag, 0 when none does; nothing while the tag or every
/// burst is out of sight.
std::optional<float> BurstsInTheComboTag() {
    const Text* tag = UIController::instance()->inGameComboBonusText.Get();
    if (!tag || !tag->node().IsActiveInHierarchy() || Instances<GradeEffect>::Active().empty()) return std::nullopt;
    const Bounds2 box = tag->node().WorldBounds();
    float deepest = 0;
    for (const GradeEffect* burst : Instances<GradeEffect>::Active())
        for (const Vec2 point : burst->Outline())
            if (const Vec2 up{point.x, ScreenShape::Height() - point.y}; box.Contains(up))
                deepest = std::max(deepest, up.y - box.min.y);
    return deepest;
}

// The camera holds a stall where the stall bar stays clear of the star's shoes, with the ball on the head near the
// score. The Perfect burst round it, spikes and sparks, keeps under the combo tag, whose multiplier it would hide.
TEST_F(MatchTest, AStallsPerfectBurstKeepsUnderTheComboTagOnEveryShape) {
    constexpr float LeastKept = 0.6f;
    // Juggles and stalls, a head stall among them.
    const std::vector<int> deck{80, 91, 83, 79, 55, 6, 36, 81, 92, 166, 88, 89, 93, 90, 85};
    for (const testing_support::Shape& shape : testing_support::ShapesToTheTallest) {
        SCOPED_TRACE(shape.name);
        const testing_support::ShapedScreen screen{shape};
        float deepest = 0, leastKept = 1;
        int frames = 0;
        std::string where, smallest;
        Play(deck, {.beforeFrame = [&] {
                 CloseComboBar();
                 for (const GradeEffect* burst : Instances<GradeEffect>::Active()) {
                     if (burst->KeptShare() >= leastKept) continue;
                     leastKept = burst->KeptShare();
                     smallest = Match().currentMovement->name;
                 }
                 const std::optional<float> depth = BurstsInTheComboTag();
                 frames += depth.has_value();
                 if (depth.value_or(0) <= deepest) return;
                 deepest = *depth;
                 where = Match().currentMovement->name;
             }});
        ASSERT_GT(frames, 0) << "no burst while the combo tag showed";
        EXPECT_EQ(deepest, 0) << "points into the combo tag, in " << where;
        EXPECT_GE(leastKept, LeastKept) << "of its reach past the ball, in " << smallest;
    }
}

// A taller screen's stall keeps the floor under the stall bar as high as the drawn shape's, the bar under the shoes:
// the room that it has more goes to the sky over the star, where the juggles' rings rise, rather than to a band of
// bare floor under the bar.
TEST_F(MatchTest, AStallKeepsTheDrawnShapesFloorUnderItsBarOnEveryShape) {
    // The drawn shape's bar rests a little under the shoes, a taller screen's against them, and on the tallest the
    // floor under the bar is about a third higher: as high again was the band of bare floor that it showed.
    constexpr float Spare = 1.4f;
    const std::vector<int> deck{80, 91, 83, 79, 55, 6, 36, 81, 92, 166, 88, 89, 93, 90, 85};
    std::optional<float> drawnFloor;
    for (const testing_support::Shape& shape : testing_support::ShapesToTheTallest) {
        SCOPED_TRACE(shape.name);
        const testing_support::ShapedScreen screen{shape};
        // The points between the screen's foot and the bar's middle, which its tilt and its entrance leave where it
        // is, as the bar stands highest in any stall.
        float floor = 0;
        Play(deck, {.beforeFrame = [&floor] {
                 const StallController* stall = FindComponent<StallController>();
                 const Node* bar = stall ? stall->bar.Get() : nullptr;
                 if (bar && bar->IsActiveInHierarchy()) floor = std::max(floor, bar->WorldBounds().Centre().y);
             }});
        ASSERT_GT(floor, 0) << "no stall";
        if (!drawnFloor) drawnFloor = floor;
        EXPECT_LE(floor, *drawnFloor * Spare)
            << "points of floor under the bar, where the drawn shape shows " << *drawnFloor;
    }
}

/// Whether any of the figure is drawn where the screen shows it.
bool DrawnInSight(const Node& figure, float flesh) {
    const auto renderers = figure.GetAllInChildren<MeshRenderer>();
    return ShowsOnScreen(figure, flesh) &&
           std::any_of(renderers.begin(), renderers.end(), [](const MeshRenderer* each) { return each->IsEnabled(); });
}

// The star that a star's trick summons waits beside the player, out of the drawn shape's picture; a wider screen shows
// more to the sides, and the camera backs away for a high ball: neither may show it standing there, cut by the edge,
// before its turn, as the match opens or while the player juggles, in any place.
TEST_F(MatchTest, ASummonedStarWaitsOutOfSightOnEveryShapeUntilItsTurn) {
    // Shoulders, heads and temples, whose high balls back the camera away, before the star's trick.
    const std::vector<int> highDeck{53, 62, 74, 50, 170};
    constexpr float Flesh = 0.2f;
    for (const char* place : {"FranceTallowmere", "Marrowquay", "FranceWendlecrest", "FranceStadelmoor"}) {
        for (const testing_support::Shape& shape : testing_support::ShapesToTheTallest) {
            SCOPED_TRACE(Format("{} on {}", place, shape.name));
            const testing_support::ShapedScreen screen{shape};
            // The first exhibition makes a player, who plays in the first place.
            if (GameSettings::user) GameSettings::user->profileSceneId = place;
            driving::OpenExhibition(highDeck);
            AwaitMatch();
            ASSERT_EQ(Match().actors.size(), 2u);
            const Node& star = *Match().actors[1].body;
            int seen = 0, frames = 0;
            PlayOn({.skill = Skill::Good,
                    .seconds = 30,
                    .until = [] { return Match().selectedActor != 0; },
                    .beforeFrame =
                        [&] {
                            ++frames;
                            seen += DrawnInSight(star, Flesh);
                        }});
            EXPECT_GT(frames, 300) << "the star's turn came before the high balls";
            EXPECT_EQ(seen, 0) << "frames with the waiting star in sight, of " << frames;
            PlayOn({.seconds = 2});
            EXPECT_TRUE(DrawnInSight(star, Flesh)) << "the star, once summoned";
        }
    }
}

TEST_F(MatchTest, AJuggleIsLostByTheWrongSideOrAnEarlyTapOrNone) {
    GameSettings::detectTouchSide = true;
    driving::OpenExhibition({1, 46}); // Three juggles with the right foot come first.
    AwaitMatch();
    driver.TapAt({540, 900});
    const auto fallsTo = [&](float timeLeft) {
        driver.Until("the ball", [&] {
            return Match().currentState == GameState::Game && Match().ball->goingDown &&
                   Match().ball->timeLeftToEndpoint < timeLeft;
        });
    };
    fallsTo(0.15f);
    driver.TapAt({900, 300});
    fallsTo(0.6f);
    driver.TapAt({200, 300});
    driver.Until("the third miss", [] { return Grades().size() == 3; });
    EXPECT_THAT(Grades(), testing::ElementsAre(0, 0, 4));
    EXPECT_EQ(Match().MissJungleWrong, 1);
}

TEST_F(MatchTest, TheRingAppearsWithTheFallAndClosesInThePerfectWindow) {
    driving::OpenExhibition({46});
    AwaitMatch();
    const BallBehaviour& ball = *Match().ball;
    const BallFeedback& ring = *ball.ballFeedback;
    EXPECT_EQ(ring.RingOpacity(), 0) << "at the kick-off";
    driver.TapAt({540, 900});
    const auto fallsTo = [&](float timeLeft) {
        driver.Until("the ball", [&] {
            return Match().currentState == GameState::Game && ball.goingDown && ball.timeLeftToEndpoint <= timeLeft;
        });
    };
    fallsTo(ring.startFeedBackTime + 0.1f);
    EXPECT_EQ(ring.RingOpacity(), 0) << "before its course";
    fallsTo(ring.circleFeedbackOffset);
    EXPECT_GT(ring.RingOpacity(), 0.9f);
    EXPECT_EQ(ball.getHitRange(), BallHitRange::Perfect);
}

// The ring, the grade's burst and the tap marker paint in the screen's points, from its top left: a notch must not
// move their drawing off the ball and the limb that they ring.
TEST_F(MatchTest, UnderANotchTheRingsAreDrawnWhereTheBallIs) {
    const testing_support::ShapedScreen notched{testing_support::NotchedPhone};
    const Vec2 screen = ScreenShape::Size();
    std::set<std::string> drawn;
    std::string misplaced;
    Play({46, 47}, {.beforeFrame = [&] {
             CloseComboBar();
             std::vector<const Component*> graphics{Match().ball->ballFeedback.Get()};
             for (const GradeEffect* burst : Instances<GradeEffect>::Active()) graphics.push_back(burst);
             for (const TapMarker* marker : Instances<TapMarker>::Active()) graphics.push_back(marker);
             for (const Component* graphic : graphics) {
                 const Bounds2 bounds = graphic->node().WorldBounds();
                 // Its top left, where its drawing's origin lies, against the screen's.
                 const float off = glm::distance(Vec2{bounds.min.x, bounds.max.y}, Vec2{0, screen.y});
                 drawn.insert(graphic->node().name);
                 if (off > 1 && misplaced.empty()) misplaced = Format("{0} by {1} points", graphic->node().name, off);
             }
         }});
    EXPECT_EQ(misplaced, "");
    EXPECT_TRUE(drawn.contains("GradeEffect"));
}

TEST_F(MatchTest, TheCallToStartKeepsClearOfTheComboBadges) {
    std::string crossed;
    Play({46}, {.beforeFrame = [&] {
             const UIController& hud = *FindComponent<UIController>();
             if (!hud.startFrame || !hud.startFrame->IsActiveInHierarchy() || !crossed.empty()) return;
             const Bounds2 call = hud.startFrame->WorldBounds();
             for (const ComboBadge* badge : {hud.GameComboBadge.Get(), hud.GamePerfectComboBadge.Get()}) {
                 const Bounds2 side = badge->node().WorldBounds();
                 if (call.Overlaps(side)) crossed = badge->node().name;
             }
         }});
    EXPECT_EQ(crossed, "");
}

TEST_F(MatchTest, AJuggleIsAnsweredInTheFrameOfItsTap) {
    const auto sounding = [](std::string_view name) {
        return std::ranges::count_if(Instances<AudioSource>::Active(), [name](const AudioSource* channel) {
            return channel->IsPlaying() && channel->clip && Contains(channel->clip->Path(), name);
        });
    };
    driving::OpenExhibition({46}); // A juggle with the right foot comes first.
    AwaitMatch();
    driver.TapAt({540, 900});
    driver.Until("the middle of the Perfect window", [&] {
        return Match().currentState == GameState::Game && Match().ball->goingDown &&
               Match().ball->timeLeftToEndpoint < 0.05f;
    });
    const long perfects = sounding("perfect");
    ASSERT_TRUE(Grades().empty());

    Input::FeedPress({200, 300});
    Input::FeedRelease({200, 300});
    driver.Step();
    EXPECT_THAT(Grades(), testing::ElementsAre(1));
    EXPECT_GT(Match().scoreCountPlayer, 0);
    EXPECT_EQ(UIController::instance()->inGameScoreText->GetText(), GroupDigits(Match().scoreCountPlayer));
    ASSERT_TRUE(FindNode("GradePopUp"));
    EXPECT_EQ(FindNode("GradePopUp")->FindChild("Points")->Get<Text>()->GetText(),
              "+" + GroupDigits(Match().scoreCountPlayer));
    EXPECT_GT(sounding("perfect"), perfects);
}

TEST_F(MatchTest, AGradeKeepsItsSizeAndLeavesOnTimeInASlowedMatch) {
    constexpr float PopSeconds = 0.14f, Lifetime = 0.7f, SlowMotion = 0.2f;
    driving::OpenExhibition({46});
    AwaitMatch();
    PlayOn({.until = [] { return FindNode("GradePopUp") != nullptr; }});
    const Ref<Node> popUp = FindNode("GradePopUp");
    ASSERT_TRUE(popUp);
    const auto letters = [&] { return popUp->FindChild("Grade")->Get<Text>()->style; };

    float smallest = 2, seconds = 0;
    while (popUp && seconds < Lifetime + 0.1f) {
        if (seconds > PopSeconds) smallest = std::min(smallest, popUp->LocalScale().x);
        EXPECT_LE(letters().outlineColor.a, letters().color.a + 1e-4f) << "the outline shows through";
        Time::SetScale(SlowMotion);
        driver.Step();
        seconds += driver.FrameSeconds();
    }
    Time::SetScale(1);
    EXPECT_FALSE(popUp) << "still up after " << seconds << " seconds";
    EXPECT_GE(smallest, 0.99f);
}

TEST_F(MatchTest, PausingInAnyStateChangesNoGrade) {
    std::set<std::pair<int, GameState>> pausedIn;
    int frame = 0;
    const auto pause = [&] {
        CloseComboBar();
        const bool isNew = pausedIn.emplace(Match().MovementNumber(), Match().currentState).second;
        if (!(isNew || ++frame % 50 == 0) || !FindNode("PauseBTN")) return;
        // Let the player's own touch land first.
        driver.Step();
        if (!FindNode("PauseBTN") || Input::PointerHeld()) return;
        driver.TapAt(FindNode("PauseBTN")->Position());
        driver.Wait(1.5f);
        ASSERT_TRUE(Match().gamePaused);
        driver.Tap("ResumeButton");
        driver.Until(
            "play", [] { return !Match().gamePaused; }, 2.5f);
    };
    Play(MixedDeck, {.beforeFrame = pause});
    EXPECT_EQ(Grades(), std::vector<int>(MovementsOf(MixedDeck), 1));
}

TEST_F(MatchTest, AfterAMiniGameTheHudShowsTheWholeScoreAndPlayGoesOn) {
    ComboController::Games = {MiniGames::Speed};
    const std::vector<int> deck{166, 47};
    Play(deck, {.until = [] { return Match().currentTrickIndex == 1; }});
    EXPECT_EQ(UIController::instance()->inGameScoreText->GetText(), GroupDigits(Match().scoreCountPlayer));
    EXPECT_GT(Match().scoreCountPlayer, ScoreOfRun({Match().trickList.front()}, BallHitRange::Perfect));
    PlayOn({});
    EXPECT_EQ(Grades(), std::vector<int>(MovementsOf(deck), 1));
}

TEST_F(MatchTest, AFullComboBarEarnsOneMiniGameThatIsNoMovement) {
    // Enough matches to draw each of the three, after a juggle, in mid-match and at its end.
    for (int round = 0; round < 10; ++round) {
        const std::vector<int> deck = round % 2 ? std::vector{166, 46, 166, 47} : std::vector{46, 166};
        int miniGames = 0;
        bool draining = false;
        Play(deck, {.beforeFrame = [&] {
                 const bool now = ComboController::Instance &&
                                  ComboController::Instance->ComboState == ComboController::ComboStates::ComboTime;
                 miniGames += now && !draining;
                 draining = now;
             }});
        EXPECT_EQ(miniGames, 1);
        EXPECT_EQ(Grades(), std::vector<int>(MovementsOf(deck), 1));
    }
}

} // namespace
} // namespace QovGameLogic
