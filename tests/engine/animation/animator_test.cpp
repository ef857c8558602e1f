/*
 * Steps an animator by hand on a single node and checks the node's x position and the order in
 * which states and events are announced. The fixture's listeners all write to one list, with "+"
 * for a state entered, "-" for one left and the bare name for an event, so one comparison covers
 * the order among all three.
 */
#include "engine/animation/animator.h"

#include "engine/scene/node.h"
#include "support/test_owner.h"

namespace nd {
namespace {

using testing::ElementsAre;

/// States "A", "B" and "C" last a second each and hold the node at x = 0, 10 and 20.
class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        float x = 0;
        for (const char* name : {"A", "B", "C"}) {
            // The exchange hands over x before adding 10, which gives A 0, B 10 and C 20.
            animator.AddKeyed(name, 1).Position(node, {{0, Vec3{std::exchange(x, x + 10), 0, 0}}});
        }
        animator.onStateEnter.Add(&listening, [this](const StateInfo& state) { heard.push_back("+" + state.name); });
        animator.onStateExit.Add(&listening, [this](const StateInfo& state) { heard.push_back("-" + state.name); });
        animator.onEvent.Add(&listening, [this](const ClipEvent& event) { heard.push_back(event.name); });
        // A step of no time enters the first state. Its notice is cleared, so the tests begin with
        // A already playing and an empty list.
        animator.Step(0);
        heard.clear();
    }

    float XAfter(float seconds) {
        animator.Step(seconds);
        return node.LocalPosition().x;
    }

    std::vector<std::string> heard;
    testing_support::TestOwner listening;
    Node& node = Node::Create("Animated");
    Animator& animator = node.Add<Animator>();
};

TEST_F(AnimatorTest, AFadeInterruptsAFadeWithoutAJumpAndEveryStateExitsOnce) {
    animator.CrossFade("B", 1);
    EXPECT_NEAR(XAfter(0.5f), 5, 0.01f);
    animator.CrossFade("C", 0.2f);
    // The new fade sets out from the blended 5, not from B's own 10. A and B are left only when
    // this fade ends, so both exits come after "+C".
    EXPECT_NEAR(XAfter(0), 5, 0.01f);
    EXPECT_EQ(XAfter(0.2f), 20);
    EXPECT_THAT(heard, ElementsAre("+B", "+C", "-A", "-B"));
}

TEST_F(AnimatorTest, AskingAgainLeavesAFadeAloneButRestartsAPlayingState) {
    for (int step = 0; step < 4; ++step) {
        animator.CrossFade("B", 1);
        animator.Step(0.25f);
    }
    // Four steps of 0.25 add up to the whole one-second fade; had each request restarted it, it
    // would still be running. B's clock ran during the fade, so two more seconds bring it to 3.
    EXPECT_FALSE(animator.IsFading());
    animator.Step(2);
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 3);

    animator.CrossFade("B", 0.1f);
    animator.CrossFade("Unknown", 0);
    animator.Play("A", 7);
    EXPECT_EQ(animator.CurrentState().name, "B");
    EXPECT_EQ(animator.CurrentState().normalizedTime, 0);
}

TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheFrames) {
    animator.AddKeyed("Once", 1).Mark({.time = 1, .name = "end"}).Mark({.time = 0, .name = "start"});
    animator.AddKeyed("Round", 1).Loop().Mark({.time = 0.5f, .name = "half"});
    animator.Play("Once");
    // The start mark fires on the first step of zero and not on the second, and the end mark fires
    // once although the step runs far past it.
    for (const float seconds : {0.0f, 0.0f, 5.0f, 1.0f}) animator.Step(seconds);
    animator.Play("Round");
    // The first step lands on the mark at 0.5, the second reaches 0.75, and the third runs to 2.75
    // and so passes 1.5 and 2.5: three calls in all.
    for (const float seconds : {0.5f, 0.25f, 2.0f}) animator.Step(seconds);
    EXPECT_THAT(heard, ElementsAre("-A", "+Once", "start", "end", "-Once", "+Round", "half", "half", "half"));
}

TEST_F(AnimatorTest, TriggersWaitTheirTurnAndExitsLeadOn) {
    animator.AddKeyed("Flash", 0.5f, {.exitTo = "C"});
    animator.AddTransition({.to = "B", .when = "Reset"});
    animator.AddTransition({.from = "B", .to = "Flash", .when = "Go"});
    animator.AddTransition({.to = "A", .when = "Held"});
    // "Go" leads on only from B, so it has to wait while A plays. "Reset" applies from any state
    // and reaches B first, after which the waiting "Go" is used.
    animator.SetTrigger("Go");
    animator.SetTrigger("Reset");
    for (int step = 0; step < 5; ++step) animator.Step(0.3f);
    animator.SetBool("Held", true);
    // "Held" stays true through all three steps, yet A must be entered only once.
    for (int step = 0; step < 3; ++step) animator.Step(0.3f);
    EXPECT_THAT(heard, ElementsAre("-A", "+B", "-B", "+Flash", "-Flash", "+C", "-C", "+A"));
}

TEST_F(AnimatorTest, AnEventMayDeactivateTheNodeWhichStartsAfreshButKeepsLaterTriggers) {
    animator.AddKeyed("Close", 1).Call(1, [this] { node.SetActive(false); });
    animator.AddTransition({.from = "A", .to = "C", .when = "Open"});
    animator.SetBool("Stale", true);
    animator.Play("Close");
    // The step runs past the call at 1 second, which deactivates the node while the animator is
    // still inside it. Close must still be left, and the parameters set before must be forgotten.
    animator.Step(3);
    EXPECT_THAT(heard, ElementsAre("-A", "+Close", "-Close"));
    EXPECT_FALSE(animator.GetBool("Stale"));

    // Set while the node is inactive, the trigger must survive until the animator starts again in
    // A, and then lead to C at x = 20 without any time passing.
    animator.SetTrigger("Open");
    node.SetActive(true);
    EXPECT_EQ(XAfter(0), 20);
}

} // namespace
} // namespace nd
