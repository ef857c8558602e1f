#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

namespace nd {

/// Back is the device's back key: Escape on a desktop.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Space, Tab, Other };

/// One pointer (a finger or the mouse) and the keys. Every answer stays the same for a whole frame, and touches on
/// the UI are reported like any other. Positions are screen points.
namespace Input {

/// A press and a release within one frame report both. A second press waits for the next frame.
[[nodiscard]] bool PointerPressed();
/// Also true in the frame of a press that is already over.
[[nodiscard]] bool PointerHeld();
[[nodiscard]] bool PointerReleased();
[[nodiscard]] Vec2 PointerPosition();
/// Where the latest press began.
[[nodiscard]] Vec2 PressPosition();
/// Every place the held pointer passed in this frame, from where it began the frame. Empty when it is not held.
[[nodiscard]] const std::vector<Vec2>& PointerPath();
/// Notches of the mouse wheel in this frame; up is positive.
[[nodiscard]] float Wheel();

[[nodiscard]] bool KeyPressed(Key key);
[[nodiscard]] bool KeyHeld(Key key);
[[nodiscard]] bool AnyKeyPressed();
/// The UTF-8 text typed in this frame.
[[nodiscard]] const std::string& TypedText();

// The window and the driver feed events, which the next frame takes up.
void FeedPress(Vec2 position);
void FeedMove(Vec2 position);
void FeedRelease(Vec2 position);
void FeedWheel(float notches);
void FeedKey(Key key, bool down);
void FeedText(std::string text);

/// Called by the frame.
void BeginFrame();

} // namespace Input
} // namespace nd
