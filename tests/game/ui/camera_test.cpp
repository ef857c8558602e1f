/*
 * Steps the camera through glides, a zoom, leans and a duel's intro, and checks where it stands
 * after a given stretch of game time. Each test gets a fresh rig with the main camera on it, which
 * the static calls reach without being handed it. Glides find their anchors by node name, leans
 * show as states of the camera's animator, and the intro follows the animator of its own node.
 */
#include "engine/render/camera.h"
#include "engine/animation/animator.h"
#include "game/ui/camera/camera_controller.h"
#include "game/ui/camera/camera_sequence_animation.h"
#include "support/frames.h"

namespace QovGameLogic {
namespace {

using testing_support::StepFrames;
using testing_support::StepSeconds;

class CameraMoves : public testing::Test {
protected:
    Node& AddAnchor(std::string name, Vec3 position) {
        Node& anchor = Node::Create(std::move(name));
        anchor.SetPosition(position);
        return anchor;
    }

    std::string State() const { return camera.node().Get<Animator>()->CurrentState().name; }

    // Declared before the camera, whose initializer uses it: members are initialized in this
    // order.
    Node& rig = Node::Create("Rig");
    Camera& camera = AddMainCamera(rig);
};

TEST_F(CameraMoves, AGlideEndsOnItsAnchorAndThenLetsGo) {
    // MoveToPosition is given only "MainMenu" for this anchor, while MoveToCustomPosition takes an
    // anchor's whole name.
    Node& home = AddAnchor("MainMenu_CameraPosition", {1, 2, 3});
    AddAnchor("CosmeticShop_Top", {0, 5, 0}).SetEuler({0, 90, 0});
    auto& controller = rig.Add<CameraController>();
    // At 2 a glide is over within the 0.55 s stepped below, so the figure is not a length in
    // seconds.
    controller.transitionTime = 2;
    StepSeconds(0.55f);
    home.SetPosition({9, 9, 9});
    StepFrames(5);
    EXPECT_EQ(camera.node().Position(), Vec3(1, 2, 3));

    // A new glide cancels even a tween that has nothing to do with the camera.
    const Tween bystander = Tween::Call(nullptr, 10, [] {});
    CameraController::MoveToPosition("MainMenu");
    EXPECT_FALSE(bystander.IsRunning());
    StepSeconds(0.3f);
    // A glide begun in mid-glide has only the rest of the time, and an unknown anchor changes nothing.
    CameraController::MoveToCustomPosition("CosmeticShop_Top");
    CameraController::MoveToCustomPosition("Nowhere");
    // 0.3 s and 0.25 s add up to the 0.55 s of one glide.
    StepSeconds(0.25f);
    EXPECT_TRUE(controller.found);
    EXPECT_NEAR(glm::distance(camera.node().Position(), Vec3(0, 5, 0)), 0, 1e-4f);
    EXPECT_NEAR(camera.node().Euler().y, 90, 0.1f);
}

TEST_F(CameraMoves, ADelayedZoomStartsFromTheViewAsItThenIs) {
    CameraAnimation::ZoomInCamera(1, {{0, 0}, {1, 1}}, 50, 0.5f);
    StepSeconds(0.4f);
    // Set before the delay of 0.5 s is over, so the zoom runs from 88 to 50. At 1.0 s it is
    // halfway, 88 - 38 / 2 = 69.
    camera.fieldOfView = 88;
    StepSeconds(0.6f);
    EXPECT_NEAR(camera.fieldOfView, 69, 1.5f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 50);
}

TEST_F(CameraMoves, LeansInOnAMovementAndComesBack) {
    CameraAnimation::PlayCameraInAnimation("Head_Stall_Loop");
    StepSeconds(1);
    EXPECT_EQ(State(), "Head_Stall_Loop_In");
    EXPECT_GT(camera.node().LocalPosition().z, 0.1f);
    // Part of the movement's name is enough for a match.
    EXPECT_TRUE(CameraAnimation::CheckAnimationState("Head_Stall"));

    // This second movement does not replace the first, so the way out is still Head_Stall_Loop's.
    CameraAnimation::PlayCameraInAnimation("Kickout_01");
    CameraAnimation::PlayCameraOutAnimation();
    StepSeconds(2);
    EXPECT_EQ(State(), "Head_Stall_Loop_Out");
    EXPECT_EQ(CameraAnimation::lastOutAnimation, "");
    EXPECT_LT(glm::length(camera.node().LocalPosition()), 0.01f);
}

TEST_F(CameraMoves, AnIntroPresentsBothSidesAndFinishesOnce) {
    auto& director = Node::Create("Sequences").Add<CameraAnimation>();
    Node& node = director.node().AddChild("Duel");
    auto& animator = node.Add<Animator>();
    // "Both" lasts a second and is the last take, so the intro is over within the 1.5 s stepped
    // below.
    animator.AddKeyed("Both", 1, {.exitTo = "Over"});
    animator.AddKeyed("Over", 1);
    auto& intro = node.Add<CameraSequenceAnimation>();
    intro.takes["Both"] = {.loadChallenger = true, .loadChallenged = true, .lastTake = true};
    // The order of creation is the order of the counts checked below.
    for (Ref<Node>* anchor :
         {&intro.challengerLonePosition, &intro.challengerPosition, &intro.challengerAvatarPosition,
          &intro.challengedLonePosition, &intro.challengedPosition, &intro.challengedAvatarPosition}) {
        *anchor = node.AddChild("Anchor");
    }
    director.sequences["duel"] = intro;
    StepFrames();

    int finished = 0;
    const auto call = [&] {
        director.CallAnimationSequence("duel", [&] { ++finished; }, "Pier", {.avatar = "Dra vik"},
                                       {.look = "garbled", .avatar = "Velka"});
    };
    CameraAnimation::blockCameraIntroSequence = true;
    // A blocked call shows nothing, and the final count of 1 covers both calls.
    call();
    EXPECT_FALSE(node.IsActive());

    CameraAnimation::blockCameraIntroSequence = false;
    call();
    StepFrames(2);
    std::vector<std::size_t> figures;
    for (const Node* anchor : node.Children()) figures.push_back(anchor->Children().size());
    // The challenger's one figure stands on its lone anchor. The challenged side has two, on its
    // paired anchor and its avatar's, so the garbled look does not cost it a figure.
    EXPECT_THAT(figures, testing::ElementsAre(1, 0, 0, 0, 1, 1));
    StepSeconds(1.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(node.IsActive());
    EXPECT_TRUE(intro.challengedPosition->Children().empty());
}

} // namespace
} // namespace QovGameLogic
