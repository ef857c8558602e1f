#pragma once

#include "game/prelude.h"

namespace nd {
class AnimationClip;
class Animator;
struct ClipEvent;
} // namespace nd

namespace QovGameLogic {

/// Plays states on all the animators of a figure at once, and receives the events of its clips.
class ActorAnimation : public Component {
public:
    /// When empty at the start, every animator on and below the node.
    std::vector<Ref<Animator>> anim;
    /// The last movement that the match asked for.
    std::string currentAnimName;
    std::string facialAnimName;
    bool animEnded = true;

    void OnEnable() override;
    void Start() override;

    // These three stop at the first missing animator.
    /// The duration and the offset into the state are in seconds.
    void CrossFade(const std::string& stateName, float transitionDuration, int layer = 0, float timeOffset = 0);
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0);
    void PlayFacialAnimation();

    /// Without `breakAnimation`, a state that has ended is not started again.
    void SetCurrentAnim(const std::string& animName, bool breakAnimation);
    /// Without a cross-fade it jumps to the state's end.
    void PlaySpecialAnimation(const std::string& stateName, float speed, int layer, bool isCrossFade);
    void ChangeAnimSpeed(float newSpeed);
    void SetBool(const std::string& varName, bool value);

    [[nodiscard]] Animator* FirstAnimator();
    /// The first clip whose name contains `name`, or null.
    [[nodiscard]] const AnimationClip* GetAnimationClip(const std::string& name);

    /// Answers "FinishInitialKick", "Head", "NoHead", "CallAnimation" and "SetBool".
    void OnClipEvent(const ClipEvent& event);

private:
    void CollectAnimators();
    [[nodiscard]] std::vector<Animator*> Animators();
    [[nodiscard]] std::vector<Animator*> AnimatorsUpToGap();

    bool m_wasDirected = false;
};

} // namespace QovGameLogic
