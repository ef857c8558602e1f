#include "engine/animation/animator.h"
#include "game/characters/animation/animation_controller.h"
#include "game/characters/animation/head_behaviour.h"
#include "game/characters/figure.h"
#include "game/characters/motion/figure_clip.h"
#include "game/match/ball/ball_animation.h"
#include "support/frames.h"

namespace QovGameLogic {
namespace {

using testing_support::StepSeconds;

class AnimationTest : public testing::Test {
protected:
    AnimationTest() {
        ball.tag = "Ball";
        driver.ChangeAvatar({.body = star});
        StepSeconds(0.3f);
    }

    std::string State() const { return animator.CurrentState().name; }

    Node& ball = Node::Create("SoccerBall");
    Node& star = CreateActorModel("Dravik");
    Animator& animator = *star.Get<Animator>();
    AnimationController& driver = Node::Create("Driver").Add<AnimationController>();
};

const std::string WindUp = "Foot_Juggle_R_Antecipation";

TEST_F(AnimationTest, TheWindUpWaitsForALongFlightAndPlaysOncePerThrow) {
    const float delay = (2 - driver.FindClipTime(WindUp)) * 0.95f;
    driver.canAntecipate = true;
    driver.PlayAntecipation(WindUp, 2);
    driver.PlayAntecipation("Head_Juggle_Antecipation", 0.1f);
    StepSeconds(delay - 0.04f);
    EXPECT_EQ(State(), WatchState);
    StepSeconds(0.08f);
    EXPECT_EQ(State(), WindUp);
}

TEST_F(AnimationTest, TheWindUpHurriesForAShortFlightButNotForABallThatHasArrived) {
    driver.canAntecipate = true;
    driver.PlayAntecipation(WindUp, driver.FindClipTime(WindUp) / 2);
    EXPECT_EQ(State(), WindUp);
    EXPECT_FLOAT_EQ(animator.speed, 2);

    driver.canAntecipate = true;
    driver.PlayAntecipation("Head_Juggle_Antecipation", 0);
    EXPECT_EQ(animator.speed, 1);
}

TEST_F(AnimationTest, TheLastThrowsWindUpRunsThroughTheKickOutToTheIdle) {
    driver.overrideAntecipationAnim = "Kickout_Antecipation";
    driver.canAntecipate = true;
    driver.PlayAntecipation(WindUp, 0.3f);
    EXPECT_EQ(driver.overrideAntecipationAnim, "");
    StepSeconds(0.4f);
    EXPECT_EQ(State(), "Kickout");
    StepSeconds(2);
    EXPECT_EQ(State(), "Stand_Idle");
    EXPECT_FALSE(animator.IsFading());
}

TEST_F(AnimationTest, EachSwipeEndsOnceAndLeavesNoFlagBehind) {
    const MovementData swipe{.animationName = "Special_ATW_L", .type = MovementType::Swipe};
    for (int round = 0; round < 2; ++round) {
        driver.PlayAnimationByMovement(swipe, false);
        StepSeconds(driver.FindClipTime(swipe.animationName) - 0.05f);
        EXPECT_TRUE(driver.performingSpecialAnimation);
        EXPECT_EQ(State(), swipe.animationName);
        StepSeconds(1.2f);
        EXPECT_EQ(State(), "Stand_Idle");
        EXPECT_FALSE(driver.performingSpecialAnimation || driver.endedMoveAnimation);
    }
}

TEST_F(AnimationTest, AStallEndsWithItsKick) {
    driver.PlayAnimationByMovement({.animationName = "Knee_Stall_Loop_L", .type = MovementType::Stall}, true);
    EXPECT_EQ(State(), "Knee_Stall_Kick_L");
    EXPECT_EQ(driver.currentAvatar->currentAnimName, "Knee_Stall_Loop_L");
}

TEST_F(AnimationTest, AKickOffPicksTheBallUpAndLetsItGo) {
    const BallAnimation& holder = star.FindChild("Ball")->GetOrAdd<BallAnimation>();
    for (const std::string& kickoff : driver.kickoffClipList) {
        driver.selectedKickoff = kickoff;
        driver.DoInitialKick();
        StepSeconds(0.5f);
        EXPECT_TRUE(holder.isFollowing) << kickoff;
        StepSeconds(1);
        EXPECT_FALSE(holder.isFollowing) << kickoff;
        EXPECT_EQ(State(), "Stand_Idle");
    }
}

TEST_F(AnimationTest, SlowMotionScalesThePhysicsStepAndEndsAtNormalSpeed) {
    driver.DoSlow(false, 0.5f, 0.2f);
    StepSeconds(0.15f);
    EXPECT_LT(Time::Scale(), 0.9f);
    EXPECT_NEAR(Time::FixedDelta(), 0.02f * Time::Scale(), 1e-5f);
    StepSeconds(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
    driver.Slow(-0.2f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_GT(Time::FixedDelta(), 0);
}

/// The figure as the match's camera sees it, from the front: a joint's place in the figure's own space, up and across.
Vec2 Seen(const Node& star, const std::string& bone) {
    return Vec2{glm::inverse(star.Rotation()) * (star.FindDescendant(bone)->Position() - star.Position())};
}

/// Degrees between two lines as the picture shows them.
float Angle(Vec2 one, Vec2 other) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(one), glm::normalize(other)), -1.0f, 1.0f)));
}

/// How far a knee is seen bent: 0 for a leg that looks straight, as a leg bent towards the camera does.
float KneeBend(const Node& star, const std::string& side) {
    const Vec2 knee = Seen(star, side + "Shin");
    return Angle(knee - Seen(star, side + "Thigh"), Seen(star, side + "Foot") - knee);
}

/// How far an upper arm is seen raised from hanging straight down.
float ArmRaise(const Node& star, const std::string& side) {
    return Angle(Seen(star, side + "Forearm") - Seen(star, side + "UpperArm"), {0, -1});
}

/// Degrees above the level that the face looks.
float GazeUp(const Node& star) {
    return glm::degrees(std::asin(star.FindDescendant("Head")->Forward().y));
}

/// The least of each measure of the stance over a stretch of play.
struct Stance {
    float knee = 180;
    float higherArm = 180;
    float armsUnlike = 180;
    float gaze = 90;

    void Take(const Node& star) {
        knee = std::min({knee, KneeBend(star, "Left"), KneeBend(star, "Right")});
        const float left = ArmRaise(star, "Left"), right = ArmRaise(star, "Right");
        higherArm = std::min(higherArm, std::max(left, right));
        armsUnlike = std::min(armsUnlike, std::abs(left - right));
        gaze = std::min(gaze, GazeUp(star));
    }
};

// The look asks of a figure in a match bent knees, arms unlike each other and eyes on the ball. While a high ball
// flies, the star waits for it so, from the top of the throw until the ball has fallen a little way, when the wind-up
// for the next touch gathers pace, however long the ball takes; and it goes from the touch into that watch and out of
// it into the wind-up without a jerk.
TEST_F(AnimationTest, TheStarWatchesAHighBallWithKneesBentAndArmsApart) {
    const MovementData touch{.animationName = "Knee_Juggle_R", .type = MovementType::Juggle};
    const std::vector<std::string> joints{"LeftHand", "RightHand", "LeftShin", "RightShin", "Head"};
    // Every juggle and swipe, each winding up with arms of its own, but for the scorpion's and the neck's juggles and
    // the neck roll, which dive forward from straight legs with the eyes down, and the rainbow, which rises onto its
    // standing leg to flick the ball up from behind.
    const std::vector<std::string> windUps{
        "Foot_Juggle_R",     "Toe_Juggle_R",    "Inside_Juggle_R",        "Outside_Juggle_R",
        "Rabona_Juggle_R",   "Volley_Juggle_R", "Knee_Juggle_R",          "CrossKnee_Juggle_R",
        "Heel_Juggle_R",     "Head_Juggle",     "Temple_Juggle_R",        "Shoulder_Juggle_R",
        "Chest_Juggle",      "Special_ATW_R",   "Special_InsideATW_R",    "Special_DoubleATW_R",
        "Special_HopOver_R", "Special_Spin_R",  "Special_ShoulderRoll_R", "Special_Halo"};
    for (const std::string& next : windUps) {
        for (const float flight : {1.0f, 1.6f}) {
            const std::string windUp = next + AntecipationSuffix;
            driver.PlayAnimationByMovement(touch, false);
            driver.canAntecipate = true;
            driver.PlayAntecipation(windUp, flight);
            // Up from the knee to 1.8 m over it, and down again.
            const Vec3 start = star.Position() + Vec3{0.1f, 0.5f, 0.35f};
            Stance stance;
            std::vector<Vec3> before;
            float fastest = 0;
            for (float time = 0; time < flight; time += testing_support::FrameSeconds) {
                const float share = time / flight;
                ball.SetPosition(start + Vec3{0, 7.2f * share * (1 - share), 0});
                testing_support::StepFrames();
                if (share >= 0.35f && share <= 0.6f) stance.Take(star);
                std::vector<Vec3> now;
                for (const std::string& joint : joints) now.push_back(star.FindDescendant(joint)->Position());
                for (std::size_t i = 0; i < before.size() && time > 0.1f; ++i)
                    fastest = std::max(fastest, glm::distance(now[i], before[i]) / testing_support::FrameSeconds);
                before = now;
            }
            const std::string when = Format(", in a flight of {} s before {}", flight, next);
            EXPECT_GT(stance.knee, 20) << "a knee looks straight" << when;
            EXPECT_GT(stance.higherArm, 50) << "both arms hang" << when;
            EXPECT_GT(stance.armsUnlike, 15) << "the arms are raised alike" << when;
            EXPECT_GT(stance.gaze, 25) << "the eyes are off the ball" << when;
            EXPECT_LT(fastest, 8) << "metres a second" << when;
        }
    }
}

TEST_F(AnimationTest, TheIdleBeforeTheBallComesSuitsTheNextMovement) {
    const std::pair<const char*, const char*> cases[] = {
        {"Head_Juggle", "Head_Idle"}, {"Sited_Stall", "Sited_Idle"}, {"Foot_Juggle_R", "Stand_Idle"}};
    for (const auto& [next, idle] : cases) {
        driver.nextMovement = std::make_shared<MovementData>(MovementData{.animationName = next});
        driver.DoPreGameAnimation();
        StepSeconds(0.5f);
        EXPECT_EQ(State(), idle) << next;
    }
}

TEST_F(AnimationTest, TheHeadTurnsHalfWayToTheBallWithinItsLimits) {
    const Node& head = *star.FindDescendant("Head");
    animator.speed = 0;
    const Vec3 keyed = head.Forward();
    const auto gazeAt = [&](Vec3 offset) {
        ball.SetPosition(head.Position() + offset);
        StepSeconds(2);
        return head.Forward() - keyed;
    };
    EXPECT_LT(glm::length(gazeAt({0.6f, 0, 1})), 0.001f);

    star.Get<ActorAnimation>()->OnClipEvent({.name = "Head"});
    // Half way from the keyed gaze, which may already look down a little, to the ball below it.
    const float keyedPitch = std::asin(keyed.y), ballPitch = std::atan2(-0.6f, 1.0f);
    EXPECT_NEAR(gazeAt({0, -0.6f, 1}).y, std::sin((keyedPitch + ballPitch) / 2) - keyed.y, 0.07f);
    EXPECT_NEAR(gazeAt({-0.6f, 0, 1}).x, -0.25f, 0.07f);
    EXPECT_NEAR(gazeAt({5, 0, 1}).x, -0.25f, 0.07f) << "a ball beyond the limit leaves the last turn";

    ball.Destroy();
    StepSeconds(0.1f);
    EXPECT_LT(glm::distance(head.Forward(), keyed), 0.001f);
}

} // namespace
} // namespace QovGameLogic
