/*
 * Plays clips as runs through states, kept per layer from the oldest to the newest. Each Step lets
 * a layer take at most one transition, moves its runs on and applies their clips in order, so that
 * a newer run blends over the older ones. Enter, update, exit and clip events are queued in
 * m_notices on the way and delivered by Notify at the end, when listeners can change states
 * without disturbing the loop over the layers.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <utility>

#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace nd {

void Animator::AddState(std::unique_ptr<AnimationClip> clip, StateOptions options) {
    // Layers come into being here, together with their first state, so the front of a layer's
    // states can be read without a check.
    Layer& layer = m_layers[options.layer];
    // States are held by pointer because runs keep their addresses, which must survive growth of
    // the vector.
    layer.states.push_back(std::make_unique<State>(State{std::move(clip), std::move(options)}));
}

KeyedClip& Animator::AddKeyed(std::string name, float seconds, StateOptions options) {
    auto clip = std::make_unique<KeyedClip>();
    KeyedClip& added = *clip;
    added.name = std::move(name);
    added.length = seconds;
    AddState(std::move(clip), std::move(options));
    return added;
}

void Animator::AddTransition(Transition transition) {
    m_transitions.push_back(std::move(transition));
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // A normalized time of 0.5 in a clip of 2 seconds starts at second 1.
    if (const State* found = FindState(state, layer)) Begin(*found, 0, normalizedTime * found->clip->length);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float startSeconds) {
    const State* const found = FindState(state, layer);
    if (!found) return;
    const std::vector<Run>& runs = m_layers[layer].runs;
    // Lets a caller ask for the same fade on every frame without starting it over. Once the fade
    // is complete, the same call restarts the state.
    const bool underWay = !runs.empty() && runs.back().state == found && runs.back().IsFadingIn();
    if (!underWay || seconds <= 0) Begin(*found, seconds, startSeconds);
}

bool Animator::HasState(std::string_view state, int layer) const {
    return FindState(state, layer) != nullptr;
}

StateInfo Animator::CurrentState(int layer) const {
    const Layer* const found = FindLayer(layer);
    if (!found) return {};
    // Before the first step there is no run yet, so the state the layer will start in is reported
    // at time 0.
    return InfoOf(found->runs.empty() ? Run{.state = found->states.front().get()} : found->runs.back());
}

bool Animator::IsFading(int layer) const {
    const Layer* const found = FindLayer(layer);
    return found && found->runs.size() > 1;
}

std::vector<const AnimationClip*> Animator::Clips() const {
    std::vector<const AnimationClip*> clips;
    for (const auto& [index, layer] : m_layers) {
        for (const auto& state : layer.states) clips.push_back(state->clip.get());
    }
    return clips;
}

void Animator::SetTrigger(const std::string& name) {
    m_parameters[name] = {.value = 1, .isTrigger = true};
}

void Animator::ResetTrigger(const std::string& name) {
    // A parameter that is not there reads as 0, so erasing it is the same as clearing it.
    m_parameters.erase(name);
}

void Animator::SetBool(const std::string& name, bool value) {
    SetFloat(name, value ? 1 : 0);
}

void Animator::SetFloat(const std::string& name, float value) {
    m_parameters[name] = {.value = value};
}

bool Animator::GetBool(const std::string& name) const {
    return GetFloat(name) != 0;
}

float Animator::GetFloat(const std::string& name) const {
    const auto found = m_parameters.find(name);
    return found == m_parameters.end() ? 0 : found->second.value;
}

void Animator::Animate() {
    Step(speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta()));
}

void Animator::Step(float seconds) {
    for (auto& [index, layer] : m_layers) {
        if (layer.runs.empty()) layer.runs.push_back({.state = layer.states.front().get()});
        TakeTransition(index);
        // The transition comes first, so a state entered in this step already receives the step's
        // time. Negative seconds count as 0: a negative speed halts the clips and does not play
        // them backwards.
        Advance(layer, std::max(seconds, 0.0f));
        // A copy, because a clip may deactivate the animator's own node.
        const std::vector<Run> runs = layer.runs;
        for (const Run& run : runs) {
            AnimationClip& clip = *run.state->clip;
            // A looping clip of 1 second at run time 2.25 is applied at 0.25.
            const float time = clip.loops && clip.length > 0 ? std::fmod(run.time, clip.length) : run.time;
            // A run counts as fading in only while faded is below fade, so the division never
            // meets a zero fade. With 0.2 of 0.4 seconds gone the weight is 0.5.
            clip.Apply(time, run.IsFadingIn() ? Eased(Ease::InOutSine, run.faded / run.fade) : 1);
        }
    }
    onPosed();
    Notify();
}

void Animator::OnDisable() {
    // An animator that is only switched off goes on later from where it was.
    if (node().IsActiveInHierarchy() && !IsDoomed()) return;
    // Without runs, the next step begins again in each layer's first state.
    for (auto& [index, layer] : m_layers) EndOldest(layer, layer.runs.size());
    m_parameters.clear();
    Notify();
}

const Animator::Layer* Animator::FindLayer(int layer) const {
    const auto found = m_layers.find(layer);
    return found == m_layers.end() ? nullptr : &found->second;
}

const Animator::State* Animator::FindState(std::string_view name, int layer) const {
    if (const Layer* found = FindLayer(layer)) {
        for (const auto& state : found->states) {
            if (state->clip->name == name) return state.get();
        }
    }
    return nullptr;
}

StateInfo Animator::InfoOf(const Run& run) const {
    const AnimationClip& clip = *run.state->clip;
    // A clip without length counts as finished, with 1, which also avoids dividing by zero.
    return {clip.name, run.state->options.tag, clip.length > 0 ? run.time / clip.length : 1, clip.length, speed};
}

void Animator::Begin(const State& state, float fade, float startSeconds) {
    Layer& layer = m_layers[state.options.layer];
    if (fade <= 0) {
        EndOldest(layer, layer.runs.size());
    } else if (layer.runs.empty()) {
        // A fade needs something beneath it, so a layer that has not started yet gets its first
        // state as the run to fade from.
        layer.runs.push_back({.state = layer.states.front().get()});
    }
    layer.runs.push_back({.state = &state, .time = startSeconds, .fade = fade});
}

void Animator::TakeTransition(int layer) {
    // A copy, because Begin changes the runs.
    const Run current = m_layers[layer].runs.back();
    const std::string& name = current.state->clip->name;
    for (const Transition& transition : m_transitions) {
        const State* const target = FindState(transition.to, layer);
        // A parameter never set reads as false, so a transition that waits for false can be taken
        // from the start.
        if (!target || GetBool(transition.when) != transition.is) continue;
        if ((!transition.from.empty() && transition.from != name) || (transition.atEnd && !current.HasEnded()))
            continue;
        const bool isTrigger = m_parameters[transition.when].isTrigger;
        // A bool stays set, and would restart its own state on every step.
        if (!isTrigger && target == current.state) continue;
        if (isTrigger) ResetTrigger(transition.when);
        Begin(*target, transition.fade, 0);
        return;
    }
    const StateOptions& options = current.state->options;
    // A run must have been through Advance once before it can exit, so even a clip of length 0 is
    // entered and applied. A looping clip also leaves after its first pass if exitTo names a
    // state.
    if (current.entered && current.HasEnded()) CrossFade(options.exitTo, options.exitFade, layer);
}

void Animator::Advance(Layer& layer, float seconds) {
    // Index of the newest run at full weight; those before it no longer show and are ended. If the
    // second of three runs is fully in and the third still fading, this is 1 and only the first
    // ends.
    std::size_t covered = 0;
    for (std::size_t index = 0; index < layer.runs.size(); ++index) {
        Run& run = layer.runs[index];
        const bool isFirstStep = !std::exchange(run.entered, true);
        if (isFirstStep) m_notices.push_back([this, info = InfoOf(run)] { onStateEnter(info); });
        QueueEvents(*run.state->clip, run.time, run.time + seconds, isFirstStep);
        run.time += seconds;
        run.faded += seconds;
        if (!onStateUpdate.IsEmpty()) m_notices.push_back([this, info = InfoOf(run)] { onStateUpdate(info); });
        if (!run.IsFadingIn()) covered = index;
    }
    EndOldest(layer, covered);
}

void Animator::QueueEvents(const AnimationClip& clip, float from, float to, bool includeStart) {
    const bool repeats = clip.loops && clip.length > 0;
    const int firstPass = repeats ? static_cast<int>(from / clip.length) : 0;
    const int lastPass = repeats ? static_cast<int>(to / clip.length) : 0;
    // Takes events after `from` up to and including `to`, so two adjoining steps never both fire
    // one; the first step also includes its start. In a loop of 1 second, a step from 0.9 to 2.3
    // fires an event at 0.25 twice, for 1.25 and 2.25.
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const ClipEvent& event : clip.events) {
            const float time = static_cast<float>(pass) * clip.length + event.time;
            if (time > to || time < from || (time == from && !includeStart)) continue;
            m_notices.push_back([this, event] {
                if (event.action) event.action();
                if (!event.name.empty()) onEvent(event);
            });
        }
    }
}

void Animator::EndOldest(Layer& layer, std::size_t count) {
    for (std::size_t index = 0; index < count; ++index) {
        const Run& run = layer.runs[index];
        // A run that was replaced before its first step never announced its enter, so it gets no
        // exit either.
        if (run.entered) m_notices.push_back([this, info = InfoOf(run)] { onStateExit(info); });
    }
    layer.runs.erase(layer.runs.begin(), layer.runs.begin() + static_cast<std::ptrdiff_t>(count));
}

void Animator::Notify() {
    // One at a time from the front, so that the order holds when a notice deactivates the node and so comes back here.
    while (!m_notices.empty()) {
        const Action notice = std::move(m_notices.front());
        m_notices.erase(m_notices.begin());
        Contain(this, notice);
    }
}

} // namespace nd
