/*
 * Keeps the tweens of a run in one list and steps them. A factory appends a Motion and returns a
 * handle that holds just its id, and each handle method looks the motion up again. StepAll sends
 * each live, unpaused motion through Advance, which spends the delay, runs the start action and
 * applies the shaped ratio, then goes on to EndPass when a pass is complete. Ending a motion only
 * marks it; StepAll erases the marked ones after its loop, so callbacks may add or cancel tweens
 * during the walk.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <memory>

#include "engine/core/immortal.h"
#include "engine/time/time.h"

namespace nd {
namespace {

struct Motion {
    long id = 0;
    Ref<const Object> owner;
    float seconds = 0;
    std::function<void(float)> apply;
    std::function<float(float)> shape = Clamp01;
    Action onStart, onPass, onComplete;
    float delay = 0, elapsed = 0;
    // Counts down to the end only while positive; a negative count plays for ever.
    int passesLeft = 1;
    bool pingPong = false, backward = false;
    bool unscaled = false, paused = false, ended = false;

    [[nodiscard]] bool IsOver() const { return ended || owner.IsGone(); }
};

// Motions are held by pointer so that the reference StepAll is using stays good when a callback
// adds a tween and the vector grows.
struct Motions {
    /// Sorted by id.
    std::vector<std::unique_ptr<Motion>> all;

    bool IsFresh() const { return all.empty(); }
};

Motions& TheMotions() {
    return PerRun<Motions>();
}

/// Outlives every run: it never starts again from 0, so that a handle kept from an earlier run cannot reach a tween
/// of this one.
constinit long lastId = 0;

// A binary search, which relies on ids being appended in rising order. Ids start at 1, so a
// default handle, with id 0, finds nothing. A motion that is over but not yet erased counts as not
// found.
Motion* FindMotion(long id) {
    const auto& all = TheMotions().all;
    const auto found =
        std::partition_point(all.begin(), all.end(), [id](const auto& motion) { return motion->id < id; });
    return found != all.end() && (*found)->id == id && !(*found)->IsOver() ? found->get() : nullptr;
}

// An empty action is passed on unwrapped, so that the callers' tests for emptiness still work.
Action Owned(const Object* owner, Action action) {
    return owner && action ? Action{Guard(owner, std::move(action))} : action;
}

void EndPass(Motion& motion) {
    if (motion.onPass) motion.onPass();
    // The pass action may have cancelled the tween or destroyed its owner; then no completion
    // runs.
    if (motion.IsOver()) return;
    if (motion.passesLeft > 0 && --motion.passesLeft == 0) {
        // Marked before the completion runs, so inside it the tween already reads as not running.
        motion.ended = true;
        if (motion.onComplete) motion.onComplete();
        return;
    }
    // Time beyond the end carries into the next pass: 1.3 s into a 1 s pass leaves 0.3. The cap
    // keeps a very long frame from owing more than one further pass.
    motion.elapsed = std::min(motion.elapsed - motion.seconds, motion.seconds);
    motion.backward = motion.pingPong && !motion.backward;
}

void Advance(Motion& motion) {
    float step = motion.unscaled ? Time::UnscaledDelta() : Time::Delta();
    // While time stands still the tween waits, and its start action with it. One with neither
    // length nor delay goes on regardless, so a Call of 0 seconds still runs.
    if (step == 0 && (motion.seconds > 0 || motion.delay > 0)) return;
    // Only what the delay leaves of the step moves the tween: a delay of 0.1 and a step of 0.25
    // put 0.15 into elapsed.
    const float waited = std::min(step, motion.delay);
    motion.delay -= waited;
    if (motion.delay > 0) return;
    // Taken out before it is called, so it runs once, however many passes follow.
    if (const Action onStart = std::exchange(motion.onStart, nullptr)) onStart();
    if (motion.IsOver()) return;

    motion.elapsed += step - waited;
    // A length of 0 takes the first branch, so there is no division by zero, and the end is
    // exactly 1.
    const float ratio = motion.elapsed >= motion.seconds ? 1 : motion.elapsed / motion.seconds;
    // A backward pass mirrors the ratio before shaping it, so it retraces the same curve in
    // reverse.
    if (motion.apply) motion.apply(motion.shape(motion.backward ? 1 - ratio : ratio));
    if (ratio == 1 && !motion.IsOver()) EndPass(motion);
}

} // namespace

Tween Tween::Ratio(const Object* owner, float seconds, std::function<void(float)> apply) {
    Motions& motions = TheMotions();
    // Appending with a rising id keeps the list sorted for FindMotion. A negative length becomes
    // 0.
    motions.all.push_back(std::make_unique<Motion>(
        Motion{.id = ++lastId, .owner = owner, .seconds = std::max(0.0f, seconds), .apply = std::move(apply)}));
    return Tween{lastId};
}

Tween Tween::Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Ratio(owner, seconds, [from, to, apply = std::move(apply)](float ratio) {
        if (apply) apply(ratio == 1 ? to : LerpUnclamped(from, to, ratio));
    });
}

Tween Tween::Tint(const Object* owner, Color from, Color to, float seconds, std::function<void(Color)> apply) {
    return Ratio(owner, seconds, [from, to, apply = std::move(apply)](float ratio) { apply(Lerp(from, to, ratio)); });
}

Tween Tween::Call(const Object* owner, float seconds, Action action) {
    const Tween tween = Ratio(owner, seconds, nullptr);
    // Stored as the pass action, so Repeat runs it at each pass and OnComplete stays free for the
    // caller.
    if (Motion* motion = FindMotion(tween.m_id)) motion->onPass = std::move(action);
    return tween;
}

Tween Tween::With(Ease ease) const {
    if (Motion* motion = FindMotion(m_id)) motion->shape = [ease](float ratio) { return Eased(ease, ratio); };
    return *this;
}

Tween Tween::With(Curve curve) const {
    Motion* const motion = FindMotion(m_id);
    // A curve without keys leaves the shape as it was.
    if (motion && !curve.Keys().empty())
        motion->shape = [curve = std::move(curve)](float ratio) { return curve.Evaluate(ratio); };
    return *this;
}

Tween Tween::Delay(float seconds) const {
    // The delay is spent once, before the first pass, and not again between repeats.
    if (Motion* motion = FindMotion(m_id)) motion->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::Unscaled() const {
    if (Motion* motion = FindMotion(m_id)) motion->unscaled = true;
    return *this;
}

Tween Tween::Repeat(int times) const {
    if (Motion* motion = FindMotion(m_id)) motion->passesLeft = times;
    return *this;
}

Tween Tween::PingPong(int times) const {
    if (Motion* motion = FindMotion(m_id)) motion->pingPong = true;
    // There and back are two passes. Forever becomes -2, which is still negative and so still
    // endless.
    return Repeat(2 * times);
}

Tween Tween::OnStart(const Object* owner, Action action) const {
    if (Motion* motion = FindMotion(m_id)) motion->onStart = Owned(owner, std::move(action));
    return *this;
}

Tween Tween::OnComplete(const Object* owner, Action action) const {
    if (Motion* motion = FindMotion(m_id)) motion->onComplete = Owned(owner, std::move(action));
    return *this;
}

bool Tween::IsRunning() const {
    return FindMotion(m_id) != nullptr;
}

void Tween::Cancel() const {
    if (Motion* motion = FindMotion(m_id)) motion->ended = true;
}

void Tween::Pause() const {
    if (Motion* motion = FindMotion(m_id)) motion->paused = true;
}

void Tween::Resume() const {
    if (Motion* motion = FindMotion(m_id)) motion->paused = false;
}

void Tween::CancelOn(const Object* owner) {
    for (const auto& motion : TheMotions().all) {
        if (motion->owner.Is(owner)) motion->ended = true;
    }
}

bool Tween::IsRunningOn(const Object* owner) {
    const auto& all = TheMotions().all;
    return std::any_of(all.begin(), all.end(),
                       [owner](const auto& motion) { return motion->owner.Is(owner) && !motion->IsOver(); });
}

void Tween::CancelAll() {
    for (const auto& motion : TheMotions().all) motion->ended = true;
}

void Tween::PauseAll() {
    for (const auto& motion : TheMotions().all) motion->paused = true;
}

// Also resumes tweens that were paused one by one through their handles.
void Tween::ResumeAll() {
    for (const auto& motion : TheMotions().all) motion->paused = false;
}

void Tween::StepAll() {
    auto& all = TheMotions().all;
    // The count is taken beforehand, so tweens made by callbacks wait for the next call. Indexing
    // is used because the vector may grow meanwhile.
    for (std::size_t index = 0, count = all.size(); index < count; ++index) {
        Motion& motion = *all[index];
        if (motion.IsOver() || motion.paused) continue;
        try {
            Advance(motion);
        } catch (...) {
            // A callback that throws ends its own tween only; the others still step.
            ReportEscaped(motion.owner);
            motion.ended = true;
        }
    }
    // Erasing keeps the order of the rest, which FindMotion needs.
    std::erase_if(all, [](const auto& motion) { return motion->IsOver(); });
}

} // namespace nd
