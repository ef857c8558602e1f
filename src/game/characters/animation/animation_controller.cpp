/*
 * Turns what the match asks for into cross-fades, playing speeds and changes of the clock, and
 * listens to animator states to learn when a movement is over. The match, its current movement and
 * its settings are looked up at each use, while the avatar and the ball are held from
 * SetupAnimationController on, and ChangeAvatar swaps the avatar. A wind-up goes through
 * PlayAntecipation, which either starts it at once or leaves a tween to start it later. The state
 * events are shared by all figures, so the handlers judge by the tag alone.
 */
#include "game/characters/animation/animation_controller.h"

#include "game/characters/animation/animation_behaviour.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/characters/cosmetics/wardrobe.h"
#include "game/characters/motion/clip_library.h"
#include "game/match/ball/ball_animation.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_configs.h"
#include "game/match/game_manager.h"
#include "game/match/input/input_controller.h"
#include "game/modes/mini_games/mini_game_controller.h"
#include "game/ui/camera/camera_animation.h"

namespace QovGameLogic {
namespace {

constexpr float ZoomedFieldOfView = 50;
constexpr float NormalFieldOfView = 60;

Ref<AnimationController> current;
const StartState currentAtStart{current};

MovementPtr CurrentMovement() {
    const BaseGameController* const match = GameManager::Instance();
    return match ? match->GetCurrentMovement() : nullptr;
}

// Outside a match it returns one default set, which is static so that the reference stays valid.
const GameConfigs& Config() {
    static const GameConfigs standard;
    const BaseGameController* const match = GameManager::Instance();
    return match ? match->Config() : standard;
}

// Goes from the match to its current star, then to the child "Ball" and its BallAnimation. If any
// of these is absent, nothing happens.
void SetBallFollowing(bool following) {
    const BaseGameController* const match = GameManager::Instance();
    const Node* const star = match ? match->GetCurrentActorGO() : nullptr;
    const Node* const holder = star ? star->FindChild("Ball") : nullptr;
    if (auto* follower = holder ? holder->Get<BallAnimation>() : nullptr) follower->isFollowing = following;
}

} // namespace

AnimationController::AnimationController() : kickoffClipList{KickoffClipNames()} {}

AnimationController* AnimationController::instance() {
    // Searches the scene when nothing is held yet, so a caller may ask before Wake has run.
    if (!current) current = FindComponent<AnimationController>();
    return current;
}

void AnimationController::Wake() {
    // The first controller to wake, or the one that instance() has already found, stays; another
    // one destroys its own node.
    if (!current) current = this;
    if (current != this) node().Destroy();
    // A match that was left in slow motion must not hand its short step on.
    if (Time::Scale() == 1) initialFixedDeltaTime = Time::FixedDelta();
    GetRandomKickoff();
}

void AnimationController::OnEnable() {
    // These events are static and outlive the component, so each one added here needs its
    // RemoveOwner in OnDisable, with the same owner.
    AnimationBehaviour::OnStateEnterCallback.Add(this, Bind(this, &AnimationController::OnStateEnter));
    AnimationBehaviour::OnStateUpdateCallback.Add(this, Bind(this, &AnimationController::OnStateUpdate));
    AnimationBehaviour::OnStateExitCallback.Add(this, Bind(this, &AnimationController::OnStateExit));
}

void AnimationController::OnDisable() {
    AnimationBehaviour::OnStateEnterCallback.RemoveOwner(this);
    AnimationBehaviour::OnStateUpdateCallback.RemoveOwner(this);
    AnimationBehaviour::OnStateExitCallback.RemoveOwner(this);
}

void AnimationController::Update() {
    // Only while trying out tricks: any key is also a tap, and a kick-off would throw the ball in the middle of a run.
    if (BaseGameController::testing && EqualsIgnoreCase(Input::TypedText(), "A")) DoInitialKick();
}

void AnimationController::SetupAnimationController() {
    const BaseGameController* const match = GameManager::Instance();
    if (!match) return;
    if (match->character) currentAvatar = match->character->GetInChildren<ActorAnimation>(Inactive::Include);
    // Both movements start as the first one of the first trick. Without tricks they keep what they
    // had.
    if (!match->trickList.empty() && !match->trickList.front()->movementList.empty()) {
        firstMovement = nextMovement = match->trickList.front()->movementList.front();
    }
    if (const Node* tagged = FindTagged("Ball")) ball = tagged->Get<BallBehaviour>();
}

void AnimationController::ChangeAvatar(const Actor& actor) {
    oldAvatar = currentAvatar;
    // The animation sits either on a child named "body_noHead" plus the type's name, or on the
    // body itself. The actor's body must be set.
    const Node* const inner = actor.body->FindChild("body_noHead" + EnumName(actor.type));
    currentAvatar = (inner ? *inner : *actor.body).Get<ActorAnimation>();
}

std::string AnimationController::GetRandomKickoff() {
    // An empty list leaves the last choice in place.
    if (!kickoffClipList.empty()) selectedKickoff = Random::Shared().Pick(kickoffClipList);
    return selectedKickoff;
}

void AnimationController::DoInitialKick() {
    if (selectedKickoff.empty()) return;
    kickOffSequence.push_back(selectedKickoff);
    CrossFade(selectedKickoff, 0.2f);
}

void AnimationController::PlayDefaultIdle(float timer) {
    CrossFade(IdleState, timer);
}

void AnimationController::PlayAnimationByMovement(const MovementData& movement, bool endKick) {
    if (MiniGameController::isActive || !currentAvatar) return;
    // The avatar keeps the plain name, without the changes made below, because DoSlowOut looks up
    // the clip's length by it. For the kick, a swipe "Spin" plays "Spin_Kick", and a stall
    // "Head_Loop" plays "Head_Kick".
    std::string state = currentAvatar->currentAnimName = movement.animationName;
    if (endKick && movement.type == MovementType::Swipe) state += "_Kick";
    if (endKick && movement.type == MovementType::Stall) state = Replace(state, "Loop", "Kick");
    CrossFade(state, 0.05f);
}

void AnimationController::PlayAntecipationAnimation(float totalFlightTime) {
    const MovementPtr movement = CurrentMovement();
    if (MiniGameController::isActive || !movement) return;
    PlayAntecipation(movement->animationName + AntecipationSuffix, totalFlightTime);
}

void AnimationController::PlayChangeAntecipation() {
    if (ball) PlayAntecipation("Kickoff_Chest_Antecipation", ball->totalFlightTime);
}

void AnimationController::PlayAntecipation(std::string clipName, float totalTime) {
    // The override is only read here and is cleared when the wind-up starts, so one that is
    // refused or cancelled leaves it for the next.
    if (!overrideAntecipationAnim.empty()) clipName = overrideAntecipationAnim;
    // The throw's permission is spent here, even if a check below then refuses the wind-up. A
    // second call for the same throw does nothing.
    if (!std::exchange(canAntecipate, false)) return;
    const Animator* const animator = currentAvatar ? currentAvatar->FirstAnimator() : nullptr;
    // A wind-up that is already playing is not started again.
    if (!animator || animator->CurrentState().name == clipName || !animator->HasState(clipName)) return;

    const float clipLength = FindClipTime(clipName);
    // With a clip of 0.8 seconds and a flight of 1.8, the spare time is 1 second: the star fades
    // to the watch, and after 0.95 seconds the wind-up starts with a fade of 0.4. It then ends
    // about 0.05 seconds before the ball arrives. With a flight of only 0.5 seconds it starts at
    // once and plays at 0.8 / 0.5 = 1.6 times the speed.
    if (totalTime > clipLength) {
        CrossFade(WatchState, animTransitionFactor);
        // An earlier short flight may have left the animators sped up.
        SetAnimSpeeds(1);
        m_antecipationTween = Tween::Call(
            this, (totalTime - clipLength) * antecipationFactor,
            Bind(this, &AnimationController::StartAntecipation, clipName, clipLength * animTransitionFactor));
    } else {
        // A ball that has already arrived leaves nothing to catch up with.
        SetAnimSpeeds(totalTime > 0 ? clipLength / totalTime : 1);
        StartAntecipation(clipName, 0.1f);
    }
}

void AnimationController::StartAntecipation(const std::string& clipName, float fade) {
    CrossFade(clipName, fade);
    overrideAntecipationAnim.clear();
}

void AnimationController::CancellAntecipation() {
    // This also changes what OnStateUpdate does: with no wind-up waiting, a movement that ends
    // fades to the idle and not to the watch.
    m_antecipationTween.Cancel();
}

void AnimationController::PlayChangeAnimation() {
    CrossFade("Kickoff_Chest", 0.1f);
}

void AnimationController::DoFinishingKick() {
    CrossFade("Kickout", 0.1f);
}

void AnimationController::PlayKickOutAntecipation() {
    CrossFade("Kickout_Antecipation", 0.1f);
}

void AnimationController::PlaySpecialAnimation(const std::string& animName, float speed, bool isCrossFade) {
    if (!currentAvatar) return;
    currentAvatar->currentAnimName = animName;
    currentAvatar->PlaySpecialAnimation(animName, speed, 0, isCrossFade);
}

void AnimationController::PlaySpecialAnimation(const MovementData& movement, float speed, bool /*isCrossFade*/) {
    if (!currentAvatar) return;
    currentAvatar->currentAnimName = movement.animationName;
    currentAvatar->Play(movement.animationName);
    // Unlike a cross-fade, this leaves a new speed on the animators, which lasts until something
    // sets another.
    SetAnimSpeeds(speed);
}

void AnimationController::PlayCelebrationAnimation() {
    const CosmeticItemPtr celebration =
        Wardrobe::Worn(CosmeticProfile{CosmeticController::LoadProfile()}, CosmeticType::Celebration);
    CrossFade(celebration->animation, 0.1f);
}

void AnimationController::PlayCelebrationAnimation(const std::string& celebrationStateName) {
    CrossFade(celebrationStateName, 1);
}

void AnimationController::PlayRegretAnimation() {
    CrossFade("Regret_Error", 1);
}

void AnimationController::DoPreGameAnimation() {
    const std::string next = nextMovement ? nextMovement->animationName : "";
    // "Head" is tested first, so it wins in a name that holds both words.
    SetCurrentAvatarAnim(Contains(next, "Head")    ? "Head_Idle"
                         : Contains(next, "Sited") ? "Sited_Idle"
                                                   : IdleState,
                         true);
}

void AnimationController::DoGameAnimation() {
    if (!ball || !ball->goingDown) return DoPreGameAnimation();
    const MovementPtr movement = CurrentMovement();
    if (!nextMovement || !movement) return;
    // The state combines the current movement with the side of the next one, so that the star
    // sends the ball the right way: "Chest" before a movement on a side named "Left" gives
    // "Chest_Left". A central side adds nothing.
    const MovementSide side = nextMovement->movementSide;
    SetCurrentAvatarAnim(movement->animationName + (side == MovementSide::Center ? "" : "_" + EnumName(side)), true);
}

void AnimationController::SetCurrentAvatarAnim(const std::string& animName, bool breakAnimation) {
    if (currentAvatar) currentAvatar->SetCurrentAnim(animName, breakAnimation);
}

void AnimationController::SetAnimSpeeds(float value) {
    if (currentAvatar) currentAvatar->ChangeAnimSpeed(value);
}

void AnimationController::SetAnimationSpeed(float speed) {
    // Sets a parameter on the first animator, whereas SetAnimSpeeds changes the speed of all of
    // them.
    Animator* const animator = currentAvatar ? currentAvatar->FirstAnimator() : nullptr;
    if (animator) animator->SetFloat("speedMultiplier", speed);
}

float AnimationController::FindClipTime(const std::string& name) const {
    const AnimationClip* const clip = GetAnimationClip(name);
    return clip ? clip->length : 0;
}

const AnimationClip* AnimationController::GetAnimationClip(const std::string& name) const {
    return currentAvatar ? currentAvatar->GetAnimationClip(name) : nullptr;
}

void AnimationController::Slow(float value) {
    const BaseGameController* const match = GameManager::Instance();
    // A slow-motion tween may still be running when the match pauses, and must not set the clock
    // going again.
    if (match && match->gamePaused) return;
    Time::SetScale(value);
    // The physics step shrinks with the scale, to keep the same number of steps per real second: a
    // step of 0.02 at half speed becomes 0.01. It is worked out from the stored normal step, so
    // repeated calls do not add up.
    Time::SetFixedDelta(initialFixedDeltaTime * value);
}

void AnimationController::DoSlowIn(bool affectZoom, float timeScaleTo) {
    DoSlow(affectZoom, timeScaleTo, WhileBallFalls);
}

void AnimationController::DoSlow(bool affectZoom, float timeScaleTo, float time, Action finishCallback) {
    const float fallingTime = ball ? ball->fallingTime : 0;
    // The zoom lasts as long as the ball falls, even when the slowing is given another time.
    // Without a ball that is 0.
    if (affectZoom) CameraAnimation::ZoomInCamera(fallingTime, Config().easeInCurve, ZoomedFieldOfView);
    // A caller's own callback replaces this one, and then has to bring back normal speed itself.
    if (!finishCallback) finishCallback = Bind(this, &AnimationController::Slow, 1.0f);
    Tween::Value(this, Time::Scale(), timeScaleTo, time == WhileBallFalls ? fallingTime : time,
                 Bind(this, &AnimationController::Slow))
        .With(Config().slowInCurve)
        .OnComplete(this, std::move(finishCallback));
}

void AnimationController::DoSlowOut(bool affectZoom, float timeScaleFrom, float timeScaleTo,
                                    float animationTimePercentage, float nonAnimationTime) {
    float seconds = nonAnimationTime;
    // A clip of 2 seconds and a share of 0.5 give 1 second. With no avatar, or no clip of that
    // name, the time stays 0.
    if (seconds == 0 && currentAvatar) seconds = FindClipTime(currentAvatar->currentAnimName) * animationTimePercentage;
    if (affectZoom) CameraAnimation::ZoomOutCamera(seconds, Config().easeOutCurve, NormalFieldOfView);
    Tween::Value(this, timeScaleFrom, timeScaleTo, seconds, Bind(this, &AnimationController::Slow))
        .With(Config().easeOutCurve);
}

void AnimationController::CrossFade(const std::string& state, float seconds) {
    if (currentAvatar) currentAvatar->CrossFade(state, seconds);
}

void AnimationController::OnStateEnter(const StateInfo& state) {
    // In these states the ball goes along with the star, until a special one has played through
    // once.
    if (state.tag == StateTag::Special || state.tag == StateTag::Stall) SetBallFollowing(true);
    if (state.tag == StateTag::Special) performingSpecialAnimation = true;
}

void AnimationController::OnStateUpdate(const StateInfo& state) {
    // A state goes on reporting after its end, at 1 and beyond. The flag makes the end of a
    // special or a kick count once, and holds until OnStateExit clears it.
    if (endedMoveAnimation || state.normalizedTime < 1) return;
    if (BaseGameController* match = GameManager::Instance(); match && state.tag == StateTag::Special) {
        // The ball is let go before the match kicks it. In a replay the player's input stays as it
        // was.
        SetBallFollowing(false);
        if (!match->isReplay) match->inputController->canPerformInput = true;
        match->AnimationKick();
    }
    endedMoveAnimation = state.tag == StateTag::Special || state.tag == StateTag::Kick;
    // A kick-off or a swipe that ends while the ball it sent up is still in the air hands over to the watch.
    if (endedMoveAnimation || state.tag == StateTag::Kickout)
        CrossFade(m_antecipationTween.IsRunning() ? WatchState : IdleState, 1);
}

void AnimationController::OnStateExit(const StateInfo& state) {
    if (state.tag == StateTag::Kick || state.tag == StateTag::Special || state.tag == StateTag::StallEndKick) {
        // Leaving the state readies the check in OnStateUpdate for the next movement.
        endedMoveAnimation = false;
    }
    if (state.tag == StateTag::Special) performingSpecialAnimation = false;
}

} // namespace QovGameLogic
