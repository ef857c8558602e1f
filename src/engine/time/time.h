#pragma once

/// The game's clock. Everything is in seconds. The date is WallClock's business.
namespace nd::Time {

/// The last frame's length, capped by MaximumDelta and scaled.
[[nodiscard]] float Delta();
/// The same, not scaled.
[[nodiscard]] float UnscaledDelta();
/// The last frame's true length, neither capped nor scaled.
[[nodiscard]] float RealDelta();
/// The sum of every Delta so far.
[[nodiscard]] double Now();
/// The time since the start, neither capped nor scaled.
[[nodiscard]] double RealNow();
[[nodiscard]] long Frame();

[[nodiscard]] float Scale();
/// 0 stops physics, animators, scaled waits and tweens; frames and the UI go on. Below 0 counts as 0.
void SetScale(float scale);

inline constexpr float DefaultFixedDelta = 0.02f;
/// The scaled time that one FixedUpdate covers.
[[nodiscard]] float FixedDelta();
/// Kept above a small floor, or a frame would never finish its fixed steps.
void SetFixedDelta(float seconds);
/// How far this frame lies between the last fixed step and the next, from 0 to 1.
[[nodiscard]] float FixedBlend();

[[nodiscard]] float MaximumDelta();
void SetMaximumDelta(float seconds);

/// Called by the frame.
void BeginFrame(float seconds);
/// Called by the frame: true for as long as another fixed step is due.
bool BeginFixedStep();
/// Moves real time on without frames, as sleep does to a device.
void SkipRealTime(double seconds);

} // namespace nd::Time
