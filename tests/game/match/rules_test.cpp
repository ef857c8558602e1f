/*
 * Checks the match rules by calling them directly on small literal inputs, with no match opened
 * and no frame stepped. The tests share no state, so they may run in any order. Recorded grades
 * are bare numbers here: 1 is Perfect, 2 Excelent and 3 Good, while 0 and 4 are failures.
 */
#include <gmock/gmock.h>

#include "game/match/game_app_director.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/rules/ball_flight.h"
#include "game/match/rules/scoring.h"
#include "game/match/rules/stall_zones.h"
#include "game/match/rules/swipe_rules.h"
#include "game/match/rules/timing_windows.h"
#include "game/modes/challenges/challenge.h"

namespace QovGameLogic {
namespace {

using enum BallHitRange;
using testing::ElementsAre;

/// Its movements are worth 10 points at level 0 and 20 at level 1.
TrickList TrickOf(std::vector<MovementType> types) {
    auto trick = std::make_shared<TrickData>();
    for (const MovementType type : types) {
        // The reference points into the vector, so it must be filled before the next emplace_back
        // can move the elements.
        auto& movement = trick->movementList.emplace_back(std::make_shared<MovementData>());
        movement->type = type;
        movement->rewardPointList = {{0, 10}, {1, 20}};
    }
    return {trick};
}

TEST(MatchRules, ScoresARecordedRun) {
    using enum MovementType;
    // At 10 points a movement, four Perfects give 30 + 50 + 70 + 70 = 220, since the last
    // multiplier repeats. With a Good juggle between, the streak starts again: 30 + 10 + 30 = 70.
    // A Good stall leaves it running: 30 + 10 + 50 = 90.
    const Multipliers multipliers{.comboMultiplier = {3, 5, 7}, .excelentMultiplier = 2, .goodMultiplier = 1};
    const struct {
        const char* what;
        std::vector<MovementType> types;
        std::vector<int> grades;
        int level, total;
    } cases[] = {
        {"a streak keeps the last multiplier", {Juggle, Juggle, Juggle, Juggle}, {1, 1, 1, 1}, 0, 220},
        {"a lesser juggle ends the streak", {Juggle, Juggle, Juggle}, {1, 3, 1}, 0, 70},
        {"so does a lesser swipe", {Juggle, Swipe, Juggle}, {1, 2, 1}, 0, 80},
        {"a lesser stall keeps it", {Juggle, Stall, Juggle}, {1, 3, 1}, 0, 90},
        {"failures give their base points", {Juggle, Stall, Juggle, Juggle}, {1, 4, 0, 1}, 0, 80},
        {"a level past the table takes its end", {Juggle}, {3}, 9, 20},
        {"a short record repeats its last grade", {Juggle, Juggle, Juggle}, {3, 2}, 0, 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScoreRecordedRun(TrickOf(c.types), c.grades, c.level, multipliers), c.total) << c.what;
}

// Only grades 1 to 3 take a share. Three hits get 100 / 3 = 33 each and the last also takes the 1
// left over, so the sum stays exact; with no hit, nothing is handed out.
TEST(MatchRules, SpreadsATotalOverTheHits) {
    EXPECT_THAT(SpreadScore({1, 0, 3, 2, 4}, 100), ElementsAre(33, 0, 33, 34, 0));
    EXPECT_THAT(SpreadScore({0, 4}, 100), ElementsAre(0, 0));
}

TEST(MatchRules, WindowsIncludeTheirBoundsAndPreferTheBetterGrade) {
    // The bounds are powers of two, which a float holds exactly, so the cases on an edge compare
    // without rounding.
    const TimingWindows windows{0.125f, 0, 0.25f, -0.25f, 0.5f, -0.5f, 0.125f};
    const std::pair<float, BallHitRange> cases[] = {{0.51f, OutOfRange}, {0.5f, Good},       {0.25f, Excelent},
                                                    {0.125f, Perfect},   {-0.125f, Perfect}, {-0.13f, Excelent},
                                                    {-0.51f, OutOfRange}};
    for (const auto& [timeLeft, grade] : cases) EXPECT_EQ(windows.GradeAt(timeLeft), grade) << timeLeft;
}

TEST(MatchRules, AFlightPeaksAboveTheHigherEndOrAtHalfALongRange) {
    const auto peak = [](Vec3 target) {
        const BallFlight flight = PlanFlight({0, 1, 0}, target, 0.5f, 0, -10);
        EXPECT_NEAR(flight.velocity.x * flight.totalFlightTime, target.x, 1e-4f);
        // The climb slows evenly to zero, so its mean speed is half the first one. The rise is
        // added to the starting height of 1.
        return 1 + flight.velocity.y * flight.timeToMax / 2;
    };
    EXPECT_NEAR(peak({0, 2, 0}), 2.5f, 1e-4f);
    // Half the range of 8 is the peak's height itself, not a rise over the start, and it beats the
    // higher end plus 0.5, which is 1.5.
    EXPECT_NEAR(peak({8, 1, 0}), 4, 1e-4f);
}

TEST(MatchRules, JudgesASwipeByItsPathAndItsTime) {
    // A correct beginning stays open, the first wrong direction fails, and directions after the
    // full path are ignored.
    EXPECT_EQ(CompareSwipe({2, 1}, {2, 1, 0}), SwipeProgress::Unfinished);
    EXPECT_EQ(CompareSwipe({2, 4, 0}, {2, 1, 0}), SwipeProgress::Strayed);
    EXPECT_EQ(CompareSwipe({2, 1, 0, 3}, {2, 1, 0}), SwipeProgress::Complete);
    MovementData swipe;
    swipe.movementDuration = 4.5f;
    swipe.hintTime = 32;
    swipe.swipeDirection = {2, 1, 0};
    EXPECT_NEAR(SwipeDuration(swipe), 4.07f, 1e-4f);
}

TEST(MatchRules, TheStallBallMeetsItsZonesInOrder) {
    MovementData stall;
    stall.minorMissThresholdArea = 5;
    stall.excelenteThresholdArea = 15;
    stall.perfectThresholdArea = 10;
    stall.majorMissThresholdArea = 45;
    // The cases fit a bar from -50 to 50: 45 of major miss end at -5, then come 5 of Good, 15 of
    // Excelent and 10 of Perfect around 20.
    const StallZones zones = StallZones::For(stall, 100);
    const std::pair<float, BallHitRange> cases[] = {
        {-6, OutOfRange}, {-5, Good}, {20, Perfect}, {30, Excelent}, {45, OutOfRange}};
    for (const auto& [position, grade] : cases) EXPECT_EQ(zones.GradeAt(position), grade) << position;
    EXPECT_TRUE(zones.DropsAt(50));
    // Both ends are OutOfRange, yet only the far one drops the ball.
    EXPECT_FALSE(zones.DropsAt(-50));
}

TEST(MatchRules, ARecordFromAPeerAlwaysHasAnAnswer) {
    EXPECT_EQ(GameAppDirector::LoadChallengeInputs({}).LoadMemento(0), NoInput);
    const CareTaker record = GameAppDirector::LoadChallengeInputs({1, 77, 0, 3});
    // The unknown grade 77 is stored as 4, keeping later grades at their own movements; an index
    // past the end gets the last grade.
    EXPECT_THAT(record.GetMementoStory(), ElementsAre(1, 4, 0, 3));
    EXPECT_EQ(record.LoadMemento(7), Good);
}

TEST(MatchRules, APeersAvatarCannotLeaveThePackagedData) {
    const std::pair<std::string, std::string> cases[] = {
        {"https://example.org/a.png", "https://example.org/a.png"},
        {"Avatars/Ana", "Avatars/Ana"},
        {"file:///app/StreamingAssets/Bots/1.png", "Bots/1.png"},
        {"x/StreamingAssets/../../secret", ""},
        {"file:///etc/passwd", ""},
        {"/etc/passwd", "etc/passwd"},
    };
    for (const auto& [given, fetched] : cases) EXPECT_EQ(UIController::FixAvatarURL(given), fetched);
}

TEST(MatchRules, AChallengeKeepsItsWireNames) {
    const auto challenge = ParseRecord<Challenge>(
        R"({"_id":{"$oid":"a1"},"ObjectID":null,"challenger":{"mementos":[3,0],"tricklevel":null},"challenged":null,"friend":true})");
    ASSERT_TRUE(challenge);
    EXPECT_FALSE(challenge->challenged);
    // Reached only if the null tricklevel beside it did not make the parse fail.
    EXPECT_THAT(challenge->challenger.mementos, ElementsAre(3, 0));
    // A C++ member cannot be called friend, so the wire name has to be mapped both ways.
    EXPECT_TRUE(ToJson(*challenge)["friend"].AsBool());
    EXPECT_EQ(ToJson(*challenge)["_id"]["$oid"].Text(), "a1");
}

} // namespace
} // namespace QovGameLogic
