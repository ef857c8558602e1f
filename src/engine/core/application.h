#pragma once

#include "engine/core/event.h"

/// The running program: its frames, its focus and its end.
namespace nd::Application {

/// Advances everything by one frame that lasted `seconds`. Draws nothing. The order is in docs/engine.md.
void Step(float seconds);

/// For services that are not components.
Event<>& FrameBegan();
/// After each round of FixedUpdate: physics moves here.
Event<>& FixedStepEnded();
Event<>& FrameEnded();
/// After every component's OnQuit.
Event<>& Quitting();

/// Reports a change to every component, as OnFocus and then OnPause. The program starts with the focus.
void SetFocus(bool focused);
[[nodiscard]] bool HasFocus();

/// The owner of what lasts until the program shuts down: listeners, routines and tweens given it end with the run.
[[nodiscard]] const Object* WholeRun();

/// Asks the main loop to stop after this frame.
void Quit();
[[nodiscard]] bool IsQuitRequested();
/// Tells the components and services that the program ends, then tears everything down as Reset does.
void Shutdown();
/// Takes everything down with no OnQuit: every scene, the persistent one included, with what the whole run owns, and
/// every static registered with its fresh start. What follows meets the program as it was before its first frame.
void Reset();

} // namespace nd::Application
