/*
 * Checks that resetting the application removes what a run leaves in the engine, and that the next
 * run starts like the first. One helper leaves listeners, tweens, routines, letters, settings and
 * scenes behind, and nearly all of its callbacks write to one shared list. Anything that outlives
 * the reset would therefore show up there once time moves on.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "base/process_state.h"
#include "engine/core/application.h"
#include "engine/core/mailbox.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/quality.h"
#include "engine/scene/look_up.h"
#include "engine/scene/scenes.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "support/frames.h"

namespace nd {
namespace {

using namespace testing_support;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> heard;
// Makes the list part of what a reset puts back, so the "wakes" notes written before it are gone
// when the list is expected to be empty.
const StartState heardAtStart{heard};

class Guest : public Component {
public:
    void Wake() override { heard.push_back(node().name + " wakes"); }
};

/// Tells a list of the test's own when it goes, as the reset puts back what the tests register.
class Leaver : public Component {
public:
    void OnDestroy() override { said->push_back(node().name + " goes"); }
    // Must be set before the node is destroyed, and the list it points to must outlive the node,
    // since OnDestroy writes through it.
    std::vector<std::string>* said = nullptr;
};

// Takes the text by value, so the coroutine owns it across the wait; a reference to the caller's
// temporary would be gone by then.
Routine NoteLater(std::string what) {
    co_await Seconds(0.1f);
    heard.push_back(std::move(what));
}

const SceneRegistration guests{"Guests", [](Scene& scene) { scene.AddRoot("guest").Add<Guest>(); }};

/// What a run leaves behind in every part of the engine that keeps state.
void FillTheEngine(Event<>& lasting) {
    Scenes::Load("Guests");
    StepFrames();
    Node::CreatePersistent("resident").Add<Guest>();
    const Object* run = Application::WholeRun();
    lasting.Add(run, [] { heard.emplace_back("listener"); });
    Application::FrameEnded().Add(run, [] { heard.emplace_back("frame listener"); });
    Tween::Call(run, 0.1f, [] { heard.emplace_back("tween"); });
    RoutineScheduler::Start(run, NoteLater("routine"));
    Mailbox::Post([] { heard.emplace_back("letter"); });
    Input::FeedPress({10, 10});
    Time::SetScale(0.5f);
    Quality::SetLevel(0);
    Physics::SetGravity({0, -1, 0});
    Application::SetFocus(false);
    // No frame is stepped after this request, so it is still waiting when the reset comes and must
    // not be carried out afterwards.
    Scenes::Load("Guests");
}

TEST(Reset, TakesEverySceneDownAndLeavesNothingOfTheRunBehind) {
    Event<> lasting;
    FillTheEngine(lasting);
    // Proves first that each part really was changed; otherwise the empty list after the reset
    // would show nothing.
    for (const char* part : {"scenes.cpp", "time.cpp", "quality.cpp", "rigid_body.cpp", "input.cpp", "mailbox.cpp",
                             "tween.cpp", "routine.cpp", "application.cpp"}) {
        EXPECT_THAT(ProcessState::Changed(), Contains(HasSubstr(part)));
    }
    const Ref<Node> guest = FindNode("guest");
    const Ref<Node> resident = FindNode("resident");
    ASSERT_TRUE(guest && resident);

    Application::Reset();
    EXPECT_FALSE(guest || resident);
    EXPECT_THAT(ProcessState::Changed(), IsEmpty());
    EXPECT_THAT(Scenes::Loaded(), IsEmpty());
    EXPECT_THAT(Scenes::Persistent().Roots(), IsEmpty());
    EXPECT_EQ(Time::Frame(), 0);

    // One second is well beyond the 0.1 seconds that the tween and the routine wait, so either
    // would have spoken by now had it survived.
    StepSeconds(1);
    lasting();
    EXPECT_THAT(heard, IsEmpty()) << "no listener, tween, routine, letter or request of the last run";
    EXPECT_THAT(Scenes::Loaded(), IsEmpty());
}

TEST(Reset, TakesDownInTheUsualStepsATreeThatNoSceneHolds) {
    std::vector<std::string> said;
    Ref<Node> stray;
    {
        Scene passing{"Passing"};
        Scenes::SetActive(passing);
        stray = &Node::Create("stray");
        stray->AddChild("child").Add<Leaver>().said = &said;
        // Another scene is made active before this one goes out of scope. The stray node lives on
        // without a scene, and the reset still has to find it.
        Scenes::SetActive(Scenes::Persistent());
    }
    EXPECT_EQ(stray->GetScene(), nullptr);

    Application::Reset();
    EXPECT_FALSE(stray);
    EXPECT_THAT(said, ElementsAre("child goes"));
    EXPECT_THAT(Instances<Leaver>::All(), IsEmpty());
}

TEST(Reset, ANewRunStartsAsTheFirstDidWithANewOwnerForTheWholeRun) {
    const Ref<const Object> firstRun = Application::WholeRun();
    Event<> lasting;
    FillTheEngine(lasting);
    Application::Reset();
    EXPECT_FALSE(firstRun);

    heard.clear();
    // The event itself outlives the reset, but its earlier listener belonged to the old run's
    // owner. Only the one added here, under the new owner, may be heard.
    lasting.Add(Application::WholeRun(), [] { heard.emplace_back("heard again"); });
    Scenes::Load("Guests");
    StepFrames();
    lasting();
    EXPECT_THAT(heard, ElementsAre("guest wakes", "heard again"));
    EXPECT_TRUE(Application::HasFocus());
}

TEST(Reset, AScenesNameGoesWithItsRegistrationSoThatTheNextTestMayUseItAgain) {
    // The second round would find the name taken if the first registration had not withdrawn it on
    // leaving its scope.
    for (int round = 0; round < 2; ++round) {
        const SceneRegistration local{"Local", [](Scene&) {}};
        EXPECT_TRUE(Scenes::IsRegistered("Local"));
    }
    EXPECT_FALSE(Scenes::IsRegistered("Local"));
    EXPECT_THAT(Log::TakeFaults(), IsEmpty());
}

TEST(Reset, AListenerWithNoOwnerIsAFault) {
    Event<> event;
    event.Add(nullptr, [] {});
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("no owner")));
}

} // namespace
} // namespace nd
