/*
 * Passes each request for a state on to all the animators of a figure, and turns clip events back
 * into such requests. The animators are gathered at the first need and then kept. Movements of the
 * body default to layer 0 and the face plays on layer 1, so either can be started without the
 * other. A cross-fade, or a Play on layer 0, marks the figure as directed, and Start looks at that
 * mark before it falls back to the idle.
 */
#include "game/characters/animation/actor_animation.h"

#include "game/characters/animation/head_behaviour.h"
#include "game/characters/motion/figure_clip.h"

namespace QovGameLogic {
namespace {

constexpr int FaceLayer = 1;
constexpr float DefaultHeadSpeed = 5;

// Picks the face state from the node's name. A name such as "Striker_02(Clone)" is cut at the
// first "_" or "(" and gives "Striker"; a name with neither is used whole.
std::string FacialStateOf(const std::string& modelName) {
    if (Contains(modelName, "Female")) return "Female";
    if (Contains(modelName, "Male")) return "Male";
    return modelName.substr(0, modelName.find_first_of("_("));
}

} // namespace

void ActorAnimation::OnEnable() {
    PlayFacialAnimation();
}

void ActorAnimation::Start() {
    facialAnimName = FacialStateOf(node().name);
    // A screen may build a figure and give it a state in the same breath, which the idle must not undo.
    if (!m_wasDirected) CrossFade(IdleState, 0.2f);
    PlayFacialAnimation();
}

void ActorAnimation::CrossFade(const std::string& stateName, float transitionDuration, int layer, float timeOffset) {
    m_wasDirected = true;
    for (Animator* animator : AnimatorsUpToGap()) animator->CrossFade(stateName, transitionDuration, layer, timeOffset);
}

void ActorAnimation::Play(const std::string& stateName, int layer, float normalizedTime) {
    // The face does not count as direction. If it did, the call from OnEnable could keep Start
    // from fading to the idle.
    m_wasDirected |= layer == 0;
    for (Animator* animator : AnimatorsUpToGap()) animator->Play(stateName, layer, normalizedTime);
}

void ActorAnimation::PlayFacialAnimation() {
    Play(facialAnimName, FaceLayer);
}

void ActorAnimation::SetCurrentAnim(const std::string& animName, bool breakAnimation) {
    Log::Info("ANIMATION set to play:" + animName);
    for (Animator* animator : Animators()) {
        const StateInfo current = animator->CurrentState();
        if (current.normalizedTime > 1) animEnded = true;
        if (!breakAnimation && animEnded && current.name == animName) continue;
        // The fade takes a fifth of the state being left, so 0.4 seconds out of a state of 2
        // seconds.
        animator->CrossFade(animName, 0.2f * current.length);
        animEnded = false;
    }
}

void ActorAnimation::PlaySpecialAnimation(const std::string& stateName, float speed, int layer, bool isCrossFade) {
    for (Animator* animator : Animators()) {
        animator->speed = speed;
        if (isCrossFade) {
            animator->CrossFade(stateName, 0.1f * animator->CurrentState(layer).length, layer);
        } else {
            animator->Play(stateName, 0, 1);
        }
    }
}

void ActorAnimation::ChangeAnimSpeed(float newSpeed) {
    for (Animator* animator : Animators()) animator->speed = newSpeed;
}

void ActorAnimation::SetBool(const std::string& varName, bool value) {
    for (Animator* animator : Animators()) animator->SetBool(varName, value);
}

Animator* ActorAnimation::FirstAnimator() {
    CollectAnimators();
    return anim.empty() ? nullptr : anim.front().Get();
}

const AnimationClip* ActorAnimation::GetAnimationClip(const std::string& name) {
    if (const Animator* animator = FirstAnimator()) {
        // Searches the first animator alone. A short name can match a longer one, as "Kickout"
        // matches "Kickout_Antecipation", so the order of the clips decides.
        for (const AnimationClip* clip : animator->Clips()) {
            if (Contains(clip->name, name)) return clip;
        }
    }
    return nullptr;
}

void ActorAnimation::OnClipEvent(const ClipEvent& event) {
    if (event.name == "Head" || event.name == "NoHead") {
        // An event whose number is 0 gets the default speed.
        HeadBehaviour::SetFollowWithTime(event.name == "Head", event.number == 0 ? DefaultHeadSpeed : event.number);
    } else if (event.name == "FinishInitialKick") {
        CrossFade("InitialKick_SecondPart", 0.2f);
    } else if (event.name == "CallAnimation") {
        CrossFade(event.text, 0.1f);
    } else if (event.name == "SetBool") {
        SetBool(event.text, event.number != 0);
    }
}

void ActorAnimation::CollectAnimators() {
    // A list that was filled by hand is left as it is, even when its entries have since become
    // null.
    if (!anim.empty()) return;
    for (Animator* animator : node().GetAllInChildren<Animator>(Inactive::Include)) anim.emplace_back(animator);
}

std::vector<Animator*> ActorAnimation::Animators() {
    CollectAnimators();
    std::vector<Animator*> present{anim.begin(), anim.end()};
    // Skips the gaps and keeps the rest: from {A, null, B} this gives A and B, where
    // AnimatorsUpToGap gives A alone.
    std::erase(present, nullptr);
    return present;
}

std::vector<Animator*> ActorAnimation::AnimatorsUpToGap() {
    CollectAnimators();
    std::vector<Animator*> leading{anim.begin(), anim.end()};
    leading.erase(std::find(leading.begin(), leading.end(), nullptr), leading.end());
    return leading;
}

} // namespace QovGameLogic
