#pragma once

#include "game/prelude.h"

#include "engine/animation/animator.h"

namespace QovGameLogic {

/// Reports the states of every figure's animator to whoever drives the match. It does not say which figure.
struct AnimationBehaviour {
    static inline Event<const StateInfo&> OnStateEnterCallback;
    static inline const StartState OnStateEnterCallbackAtStart{OnStateEnterCallback};
    static inline Event<const StateInfo&> OnStateUpdateCallback;
    static inline const StartState OnStateUpdateCallbackAtStart{OnStateUpdateCallback};
    static inline Event<const StateInfo&> OnStateExitCallback;
    static inline const StartState OnStateExitCallbackAtStart{OnStateExitCallback};

    static void Attach(Animator& animator) {
        animator.onStateEnter.Add(&animator, [](const StateInfo& state) { OnStateEnterCallback(state); });
        animator.onStateUpdate.Add(&animator, [](const StateInfo& state) { OnStateUpdateCallback(state); });
        animator.onStateExit.Add(&animator, [](const StateInfo& state) { OnStateExitCallback(state); });
    }
};

} // namespace QovGameLogic
