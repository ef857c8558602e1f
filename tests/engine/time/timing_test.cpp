/*
 * Checks routines and tweens against stepped time: waits, stopping, time scale, cancelling and
 * exact end values. Counter's routines raise a count at known points, so the count tells how far a
 * routine has come. Time moves only through StepSeconds and StepFrames.
 */
#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "support/frames.h"

namespace nd {
namespace {

using namespace testing_support;

struct Counter : Component {
    Routine CountTwice() {
        ++count;
        // Waits for the whole inner routine, which adds its own count before this one goes on.
        co_await CountAfter(1);
        co_await Until([this] { return released; });
        ++count;
    }
    Routine CountAfter(double seconds) {
        co_await Seconds(seconds);
        ++count;
    }
    Routine StopItself() {
        co_await RealSeconds(0.1);
        own.Stop();
        // Stopping from inside takes effect at the next wait, so this count is still made and the
        // one after NextFrame is not.
        ++count;
        co_await NextFrame();
        ++count;
    }

    int count = 0;
    bool released = false;
    RoutineHandle own;
};

TEST(Routines, RunAtOnceAndThenThroughEachKindOfWait) {
    Counter& counter = Node::Create("counter").Add<Counter>();
    const RoutineHandle handle = counter.StartRoutine(counter.CountTwice());
    EXPECT_EQ(counter.count, 1);
    StepSeconds(0.9f);
    EXPECT_EQ(counter.count, 1);
    StepSeconds(1);
    EXPECT_EQ(counter.count, 2);
    counter.released = true;
    StepFrames();
    EXPECT_EQ(counter.count, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routines, AtTimeScaleZeroOnlyRealWaitsEndAndDeactivationEndsTheRestForGood) {
    Counter& counter = Node::Create("counter").Add<Counter>();
    Time::SetScale(0);
    counter.StartRoutine(counter.CountAfter(0.1));
    // The routine runs at once up to its first wait, so the handle is in place before it is used.
    counter.own = counter.StartRoutine(counter.StopItself());
    StepSeconds(1);
    EXPECT_EQ(counter.count, 1);

    counter.node().SetActive(false);
    counter.node().SetActive(true);
    Time::SetScale(1);
    StepSeconds(1);
    // The scaled wait could end now, but deactivation has dropped its routine, and showing the
    // node again does not revive it.
    EXPECT_EQ(counter.count, 1);
}

TEST(Tweens, EndExactlyAndThenComplete) {
    float value = 0, atCompletion = 0;
    Tween::Value(nullptr, 3, 1234.5f, 0.3f, [&](float now) { value = now; })
        .With(Ease::OutElastic)
        .Delay(0.2f)
        .OnComplete(nullptr, [&] { atCompletion = value; });
    StepSeconds(0.15f);
    // Still within the delay of 0.2.
    EXPECT_EQ(value, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(atCompletion, 1234.5f);
}

TEST(Tweens, CancellingAllFromInsideOneDropsTheRestButNotWhatFollows) {
    std::vector<int> calls;
    Tween::Call(nullptr, 0.1f, [&] {
        Tween::CancelAll();
        // Made after the cancelling, so it must survive, while the tween below, due at the same
        // moment, must not complete.
        Tween::Call(nullptr, 0.1f, [&] { calls.push_back(2); });
    });
    Tween::Ratio(nullptr, 0.1f, nullptr).OnComplete(nullptr, [&] { calls.push_back(1); });
    StepSeconds(1);
    EXPECT_THAT(calls, testing::ElementsAre(2));
}

TEST(Tweens, APingPongReturnsAndARotationTakesTheShortWay) {
    Node& node = Node::Create("node");
    node.SetLocalEuler({0, 0, 340});
    Tween::RotateLocal(node, {0, 0, 20}, 1).PingPong(1);
    StepSeconds(0.5f);
    // From 340 to 20 the short way is 40 degrees through 0, where half the time ends; the long way
    // would be at 180.
    EXPECT_NEAR(AngleBetween(0, node.LocalEuler().z), 0, 1);
    StepSeconds(2);
    EXPECT_NEAR(node.LocalEuler().z, 340, 0.01);
}

} // namespace
} // namespace nd
