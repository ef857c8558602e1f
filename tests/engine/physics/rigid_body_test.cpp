/*
 * Throws a small ball from a height of 1 and steps the application to check its flight, its
 * landing and the trigger that watches it. Thrown builds the ball, and Frames advances time in
 * equal steps, so frames / framesPerSecond is the span in seconds.
 */
#include "engine/physics/rigid_body.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/physics/sphere_trigger.h"
#include "engine/scene/node.h"
#include "support/test_owner.h"

namespace nd {
namespace {

RigidBody& Thrown(Vec3 velocity) {
    Node& node = Node::Create("Ball");
    node.SetPosition({0, 1, 0});
    auto& body = node.Add<RigidBody>();
    body.radius = 0.1f;
    body.velocity = velocity;
    return body;
}

void Frames(int frames, int framesPerSecond) {
    for (int frame = 0; frame < frames; ++frame) Application::Step(1.0f / static_cast<float>(framesPerSecond));
}

TEST(RigidBody, FliesTheSameArcAtEveryFrameRate) {
    for (const int rate : {30, 60, 144}) {
        const RigidBody& body = Thrown({1, 5, 0});
        Frames(rate / 2, rate);
        EXPECT_NEAR(body.node().Position().x, 0.5f, 1e-4f) << rate;
        // Half a second from a height of 1 at speed 5 gives 1 + 2.5 + Gravity * 0.5 * 0.5 / 2, so
        // the step must not add an error that grows with the frame time.
        EXPECT_NEAR(body.node().Position().y, 1 + 2.5f + Gravity / 8, 1e-4f) << rate;
    }
}

TEST(RigidBody, ComesToRestOnTheFloorNearWhereItLands) {
    const RigidBody& body = Thrown({1, 0, 0});
    Frames(120, 60);
    EXPECT_FLOAT_EQ(body.node().Position().y, 0.1f);
    EXPECT_LT(glm::length(body.velocity), 0.01f);
    // Without friction the ball would slide 2 units in these two seconds.
    EXPECT_LT(body.node().Position().x, 1);
}

TEST(SphereTrigger, TellsOfEachPassageOnceUnlessDisabled) {
    auto& trigger = Node::Create("Trigger").Add<SphereTrigger>();
    trigger.node().SetPosition({0, 1.6f, 0});
    trigger.radius = 0.1f;
    std::string heard;
    const testing_support::TestOwner listening;
    trigger.onEnter.Add(&listening, [&] { heard += "in "; });
    trigger.onExit.Add(&listening, [&] { heard += "out "; });
    trigger.watched = Thrown({0, 5, 0});
    Frames(30, 60);
    // The ball passes 1.6 on its way up while the trigger listens; its fall back through the
    // sphere must go unheard.
    trigger.SetEnabled(false);
    Frames(30, 60);
    EXPECT_EQ(heard, "in out ");
}

} // namespace
} // namespace nd
