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

/// Asks the main loop to stop after this frame.
void Quit();
[[nodiscard]] bool IsQuitRequested();
/// Tells the components and services that the program ends.
void Shutdown();

} // namespace nd::Application
