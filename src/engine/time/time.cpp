/*
 * Keeps one clock for the process. BeginFrame moves it on and adds the scaled time to what is owed
 * to fixed steps; BeginFixedStep is then called until it returns false. The remainder carries over
 * to the next frame and gives FixedBlend.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "base/process_state.h"

namespace nd::Time {
namespace {

constexpr float ShortestFixedDelta = 0.0005f;

struct Clock {
    float delta = 0, unscaledDelta = 0, realDelta = 0;
    double now = 0, realNow = 0;
    long frame = 0;
    float scale = 1;
    float fixedDelta = DefaultFixedDelta;
    float owedToFixedSteps = 0;
    // A longer frame counts as this long: catching up would carry the ball past its window unseen.
    float maximumDelta = 0.05f;

    bool operator==(const Clock&) const = default;
};

constinit Clock state;
const StartState clockAtStart{state};

} // namespace

float Delta() {
    return state.delta;
}

float UnscaledDelta() {
    return state.unscaledDelta;
}

float RealDelta() {
    return state.realDelta;
}

double Now() {
    return state.now;
}

double RealNow() {
    return state.realNow;
}

long Frame() {
    return state.frame;
}

float Scale() {
    return state.scale;
}

void SetScale(float scale) {
    state.scale = std::max(0.0f, scale);
}

float FixedDelta() {
    return state.fixedDelta;
}

void SetFixedDelta(float seconds) {
    state.fixedDelta = std::max(ShortestFixedDelta, seconds);
}

float FixedBlend() {
    // More than a whole step can be owed, as after SetFixedDelta has shortened it, hence the cap.
    return std::min(1.0f, state.owedToFixedSteps / state.fixedDelta);
}

float MaximumDelta() {
    return state.maximumDelta;
}

void SetMaximumDelta(float seconds) {
    state.maximumDelta = std::max(ShortestFixedDelta, seconds);
}

void BeginFrame(float seconds) {
    ++state.frame;
    state.realDelta = seconds;
    // With a cap of 0.05 and a scale of 0.5, a frame of 0.2 gives a delta of 0.025 but moves real
    // time by 0.2.
    state.unscaledDelta = std::min(seconds, state.maximumDelta);
    state.delta = state.unscaledDelta * state.scale;
    state.now += state.delta;
    state.realNow += seconds;
    state.owedToFixedSteps += state.delta;
}

bool BeginFixedStep() {
    // At scale 0 no step runs, even if a shorter fixed delta has just made the owed time enough
    // for one.
    if (state.delta == 0 || state.owedToFixedSteps < state.fixedDelta) return false;
    state.owedToFixedSteps -= state.fixedDelta;
    return true;
}

void SkipRealTime(double seconds) {
    // Scaled time and the owed steps stay put, so this can bring RealSeconds waits due but not
    // Seconds.
    state.realNow += seconds;
}

} // namespace nd::Time
