/*
 * Drives the program one frame at a time and takes it down again. Step calls the subsystems in a
 * fixed order with the frame events among them, and Shutdown says its farewells before Reset. The
 * events, the focus, the quit request and the run object live in one State, which Reset discards,
 * so a reference to one of its events must not be kept across a Reset.
 */
#include "engine/core/application.h"

#include "engine/core/immortal.h"
#include "engine/core/mailbox.h"
#include "engine/input/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/look_up.h"
#include "engine/scene/scenes.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace nd::Application {
namespace {

/// Stands for the whole run wherever an owner is wanted. Ending it ends all that it owns.
class Run final : public Object {
public:
    [[nodiscard]] std::string Describe() const override { return "The whole run"; }
    void End() {
        MarkDestroyed();
        // Dropping the hold on itself may free the object, so this comes last, after its handles
        // have turned null.
        m_self = {};
    }

private:
    ~Run() override = default;

    Hold<Run> m_self{this};
};

struct State {
    Event<> frameBegan, fixedStepEnded, frameEnded, quitting;
    bool focused = true;
    bool quitRequested = false;
    Run* run = nullptr;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { EndRun(); }

    void EndRun() {
        if (run) std::exchange(run, nullptr)->End();
    }
    bool IsFresh() {
        // IsEmpty first drops listeners whose owner is destroyed, so those of an ended run do not
        // count.
        return frameBegan.IsEmpty() && fixedStepEnded.IsEmpty() && frameEnded.IsEmpty() && quitting.IsEmpty() &&
               focused && !quitRequested && !run;
    }
};

State& TheState() {
    return PerRun<State>();
}

void TellEveryComponent(const std::function<void(Component&)>& tell) {
    // An exception from one component is logged, and the rest are still told.
    for (Component* component : Instances<Component>::Active()) Contain(component, [&] { tell(*component); });
}

void RunFixedSteps() {
    while (Time::BeginFixedStep()) {
        Lifecycle::Run(Phase::FixedUpdate);
        TheState().fixedStepEnded();
    }
}

} // namespace

void Step(float seconds) {
    Time::BeginFrame(seconds);
    Input::BeginFrame();
    Scenes::CarryOutRequests();
    TheState().frameBegan();
    Mailbox::Deliver();
    Lifecycle::StartPending();
    Pointer::Dispatch();
    RunFixedSteps();
    Lifecycle::Run(Phase::Update);
    RoutineScheduler::ResumeDue();
    Tween::StepAll();
    Lifecycle::Run(Phase::Animate);
    Lifecycle::Run(Phase::LateUpdate);
    RoutineScheduler::ResumeEndOfFrame();
    Lifecycle::DestroyDoomed();
    Layout::ArrangeAll();
    TheState().frameEnded();
}

Event<>& FrameBegan() {
    return TheState().frameBegan;
}

Event<>& FixedStepEnded() {
    return TheState().fixedStepEnded;
}

Event<>& FrameEnded() {
    return TheState().frameEnded;
}

Event<>& Quitting() {
    return TheState().quitting;
}

void SetFocus(bool focused) {
    if (std::exchange(TheState().focused, focused) == focused) return;
    // Two passes, so all hear OnFocus before the first OnPause. Losing the focus gives
    // OnFocus(false), then OnPause(true).
    TellEveryComponent([focused](Component& component) { component.OnFocus(focused); });
    TellEveryComponent([focused](Component& component) { component.OnPause(!focused); });
}

bool HasFocus() {
    return TheState().focused;
}

void Quit() {
    TheState().quitRequested = true;
}

bool IsQuitRequested() {
    return TheState().quitRequested;
}

const Object* WholeRun() {
    State& state = TheState();
    // Made on first request, so the first call after a Reset starts a new run.
    if (!state.run) state.run = new Run;
    return state.run;
}

void Shutdown() {
    TellEveryComponent([](Component& component) { component.OnQuit(); });
    // Raised while the run still lives: listeners owned by WholeRun are skipped once Reset has
    // ended it.
    TheState().quitting();
    Reset();
}

void Reset() {
    Scenes::DestroyAll();
    // The trees that no loaded scene holds, so that no component is freed without its goodbye.
    Lifecycle::DestroyAll();
    // What the run owns hears nothing more while the statics are put back.
    TheState().EndRun();
    ProcessState::Reset();
}

} // namespace nd::Application
