/*
 * Records the calls that components receive and checks their order as scenes load, nodes hide and
 * show, and owners go away. Witness writes its node's name and the event into one shared list, and
 * TakeCalls hands the list over and empties it, so an expectation covers what happened since the
 * last take. Scene requests are queued and carried out when frames are stepped. The scenes Pair
 * and Blank are registered before the tests run.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "base/process_state.h"
#include "engine/core/mailbox.h"
#include "engine/scene/look_up.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "support/frames.h"

namespace nd {
namespace {

using namespace testing_support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;
const StartState callsAtStart{calls};

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

class Witness : public Component {
public:
    void Wake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& what) { calls.push_back(node().name + " " + what); }

    // Takes the text by value, because the coroutine goes on after the caller's argument is gone.
    Routine NoteLater(std::string what) {
        co_await Seconds(0.1);
        Note(what);
    }
};

void BuildPair(Scene& scene) {
    scene.AddRoot("a").Add<Witness>();
    scene.AddRoot("b").Add<Witness>();
}

const SceneRegistration scenes[] = {{"Pair", BuildPair}, {"Blank", [](Scene&) {}}};

TEST(Lifecycle, AllWakeBeforeAnyStartsAndTheOldSceneGoesBeforeTheNewWakes) {
    Scenes::Load("Pair");
    // Load has only queued the request; the scene appears in the next frame.
    EXPECT_FALSE(Scenes::IsLoaded("Pair"));
    StepFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a wake", "a enable", "b wake", "b enable", "a start", "b start"));

    Scenes::Load("Pair");
    StepFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "a destroy", "b disable", "b destroy", "a wake", "a enable",
                                         "b wake", "b enable", "a start", "b start"));
}

TEST(Lifecycle, AHiddenComponentWaitsForItsFirstShowingAndStartsOnce) {
    Node& window = Node::Create("window");
    window.SetActive(false);
    window.AddChild("a").Add<Witness>();
    StepFrames();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_EQ(FindComponent<Witness>(), nullptr);

    for (const bool active : {true, false, true}) {
        window.SetActive(active);
        StepFrames();
    }
    // The second showing enables the component again but neither wakes nor starts it.
    EXPECT_THAT(TakeCalls(), ElementsAre("a wake", "a enable", "a start", "a disable", "a enable"));
}

TEST(Lifecycle, WhatOutlivesItsSceneIsDroppedUnlessItIsKept) {
    Scenes::Load("Pair");
    StepFrames();
    const Ref<Witness> witness = FindComponent<Witness>();
    Event<> event;
    event.Add(witness, Bind(witness, &Witness::Note, "listener"));
    // The raw pointer is sound only because the tween is dropped together with its owner, the
    // witness.
    Tween::Call(witness, 0.1f, [raw = witness.Get()] { raw->Note("tween"); });
    witness->StartRoutine(witness->NoteLater("routine"));
    // The host outlives the scene, so this routine is expected to finish after its witness was
    // destroyed, unlike the one above that the witness runs itself.
    Node::CreatePersistent("host").Add<Witness>().StartRoutine(witness->NoteLater("hosted routine"));
    Mailbox::Post(Guard(witness, [raw = witness.Get()] { raw->Note("guarded reply"); }));
    Mailbox::Post(Keep(witness, [raw = witness.Get()] { raw->Note("kept reply"); }));
    Scenes::Load("Blank");
    // Discards the calls so far, among them the host's waking and enabling, which leaves its start
    // for the list below.
    TakeCalls();

    StepSeconds(1);
    // The witness is gone by now, so its listener must stay silent.
    event();
    EXPECT_FALSE(witness);
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "a destroy", "b disable", "b destroy", "a kept reply",
                                         "host start", "a hosted routine"));
}

TEST(Lifecycle, RequestsAreCarriedOutInOrder) {
    Scenes::Load("Blank");
    Scenes::LoadAdditive("Pair");
    // Takes back a load that has not begun to show, so Pair counts as absent even before the
    // frame.
    Scenes::Unload("Pair");
    EXPECT_FALSE(Scenes::IsPresent("Pair"));
    Scenes::Unload("Blank");
    StepFrames();
    EXPECT_FALSE(Scenes::IsLoaded("Pair")) << "unloaded while it was still loading";
    EXPECT_TRUE(Scenes::IsLoaded("Blank")) << "the only scene stays";
    EXPECT_THAT(Instances<Witness>::All(), IsEmpty());
}

TEST(Lifecycle, AnEscapedExceptionIsAFaultThatNamesItsComponent) {
    struct Careless : Component {
        // The target is never set, so using it throws.
        void Update() override { target->SetActive(true); }
        Ref<Node> target;
    };
    Node::Create("first").Add<Careless>();
    Node::Create("a").Add<Witness>().After(0, [] { calls.push_back("went on"); });
    StepFrames();
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("Careless on first")));
    // The fault must not end the frame: the work of the other node still runs.
    EXPECT_EQ(calls.back(), "went on");
}

TEST(Transform, ReparentingCanKeepTheWorldPlacementAndEulerAnglesRoundTrip) {
    Node& parent = Node::Create("parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale(2);
    // Forward is +z at rest, and a quarter turn about y points it along +x.
    EXPECT_NEAR(parent.Forward().x, 1, 1e-5);

    Node& child = Node::Create("child");
    child.SetPosition({4, 5, 6});
    child.SetEuler({10, 200, 350});
    child.SetParent(&parent, Keeping::World);
    EXPECT_LT(glm::distance(child.Position(), Vec3{4, 5, 6}), 1e-4);
    EXPECT_LT(glm::distance(child.Euler(), Vec3{10, 200, 350}), 1e-2);
    // The parent's scale of 2 has to be undone for the child to keep its size in the world.
    EXPECT_FLOAT_EQ(child.LocalScale().x, 0.5f);
}

} // namespace
} // namespace nd
