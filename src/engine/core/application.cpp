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

struct State {
    Event<> frameBegan, fixedStepEnded, frameEnded, quitting;
    bool focused = true;
    bool quitRequested = false;
};

State& TheState() {
    return Immortal<State>();
}

void TellEveryComponent(const std::function<void(Component&)>& tell) {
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

void Shutdown() {
    TellEveryComponent([](Component& component) { component.OnQuit(); });
    TheState().quitting();
}

} // namespace nd::Application
