#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/keyed_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace nd {

struct StateOptions {
    std::string tag{};
    /// The state that follows when this one has played to its end; with none it stays.
    std::string exitTo{};
    /// Seconds.
    float exitFade = 0;
    /// Higher layers are applied later.
    int layer = 0;
};

/// A change of state that a parameter asks for.
struct Transition {
    /// Empty for any state.
    std::string from{};
    std::string to{};
    /// A trigger, which the transition uses up, or a bool.
    std::string when{};
    bool is = true;
    /// Seconds.
    float fade = 0;
    /// Waits until `from` has played to its end.
    bool atEnd = false;
};

struct StateInfo {
    std::string name;
    std::string tag;
    /// 1 at the clip's end; it keeps growing, whether or not the clip loops.
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
};

/// Plays named states, each a clip, and cross-fades between them.
///
/// A layer starts in the first state that was added to it. Deactivating the node resets states and parameters; what
/// is asked for while it is inactive takes effect once it is active. Unknown states and layers are ignored.
/// Hooks and clip events run at the end of the animator's step, and may change its state or deactivate it.
class Animator : public Component {
public:
    /// The state takes the clip's name.
    void AddState(std::unique_ptr<AnimationClip> clip, StateOptions options = {});
    KeyedClip& AddKeyed(std::string name, float seconds, StateOptions options = {});
    /// Transitions are tried in the order they were added, one being taken per layer and step.
    void AddTransition(Transition transition);

    /// Switches at once, also to the state that is playing.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// Restarts a state that is playing, but leaves alone one that is still fading in.
    void CrossFade(std::string_view state, float seconds, int layer = 0, float startSeconds = 0);

    [[nodiscard]] bool HasState(std::string_view state, int layer = 0) const;
    /// During a cross-fade, the state that fades in. Nameless for an unknown layer.
    [[nodiscard]] StateInfo CurrentState(int layer = 0) const;
    [[nodiscard]] bool IsFading(int layer = 0) const;
    /// In the order they were added.
    [[nodiscard]] std::vector<const AnimationClip*> Clips() const;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    [[nodiscard]] bool GetBool(const std::string& name) const;
    [[nodiscard]] float GetFloat(const std::string& name) const;

    /// Moves on by that many seconds of clip time. The frame does this; call it with 0 to pose at once.
    void Step(float seconds);

    void Animate() override;
    void OnDisable() override;

    /// Scales clips and cross-fades alike, and outlasts changes of state.
    float speed = 1;
    bool unscaledTime = false;

    /// When a state starts to fade in.
    Event<const StateInfo&> onStateEnter;
    /// Every step, for each state that has a share in the pose.
    Event<const StateInfo&> onStateUpdate;
    /// Once for every enter, however the state ends.
    Event<const StateInfo&> onStateExit;
    Event<const ClipEvent&> onEvent;
    /// After the clips of a step were applied, before the hooks.
    Event<> onPosed;

private:
    struct State {
        std::unique_ptr<AnimationClip> clip;
        StateOptions options;
    };
    /// One run through a state.
    struct Run {
        const State* state = nullptr;
        float time = 0;
        float fade = 0;
        float faded = 0;
        bool entered = false;

        [[nodiscard]] bool IsFadingIn() const { return faded < fade; }
        [[nodiscard]] bool HasEnded() const { return time >= state->clip->length; }
    };
    struct Layer {
        std::vector<std::unique_ptr<State>> states;
        /// Oldest first; each fades in over those before it.
        std::vector<Run> runs;
    };
    struct Parameter {
        float value = 0;
        bool isTrigger = false;
    };

    [[nodiscard]] const Layer* FindLayer(int layer) const;
    [[nodiscard]] const State* FindState(std::string_view name, int layer) const;
    [[nodiscard]] StateInfo InfoOf(const Run& run) const;
    void Begin(const State& state, float fade, float startSeconds);
    void TakeTransition(int layer);
    void Advance(Layer& layer, float seconds);
    void QueueEvents(const AnimationClip& clip, float from, float to, bool includeStart);
    void EndOldest(Layer& layer, std::size_t count);
    void Notify();

    std::map<int, Layer> m_layers;
    std::vector<Transition> m_transitions;
    std::map<std::string, Parameter> m_parameters;
    std::vector<Action> m_notices;
};

} // namespace nd
