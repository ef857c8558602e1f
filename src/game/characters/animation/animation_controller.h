#pragma once

#include "game/prelude.h"

#include "game/characters/animation/actor.h"
#include "game/characters/animation/actor_animation.h"
#include "game/tricks/data/movement_data.h"

namespace nd {
struct StateInfo;
} // namespace nd

namespace QovGameLogic {

class BallBehaviour;

/// Makes the star on the pitch move: turns movements into animator states, times the wind-up to the ball's flight,
/// slows the clock, and has the match kick the ball on when a swipe trick has played out.
///
/// With no avatar, whatever would move one does nothing.
class AnimationController : public Component {
public:
    AnimationController();
    /// Null outside a match.
    static AnimationController* instance();

    /// The body that is driven, and the one before it.
    Ref<ActorAnimation> currentAvatar;
    Ref<ActorAnimation> oldAvatar;
    MovementPtr firstMovement;
    MovementPtr nextMovement;
    Ref<BallBehaviour> ball;

    /// The states to choose a kick-off from; at first, all that there are.
    std::vector<std::string> kickoffClipList;
    std::string selectedKickoff;
    /// The kick-offs played in this match.
    std::vector<std::string> kickOffSequence;

    /// The share of the spare flight time that passes before the wind-up starts.
    float antecipationFactor = 0.95f;
    /// The seconds of the fade to the watch after a throw, and the share of the wind-up that it fades in over.
    float animTransitionFactor = 0.5f;
    /// Set by each throw, and used up by its one wind-up.
    bool canAntecipate = false;
    /// Replaces the next wind-up, once.
    std::string overrideAntecipationAnim;
    bool endedMoveAnimation = false;
    bool performingSpecialAnimation = false;

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Takes the star, the first movement and the ball from the match.
    void SetupAnimationController();
    void ChangeAvatar(const Actor& current);

    std::string GetRandomKickoff();
    void DoInitialKick();
    /// Fades to the standing idle over that many seconds.
    void PlayDefaultIdle(float timer);
    /// `endKick` plays the kick that ends a stall or a swipe, not the movement itself.
    void PlayAnimationByMovement(const MovementData& movement, bool endKick);

    /// Winds up for the current movement, so as to meet a ball that arrives in that many seconds.
    void PlayAntecipationAnimation(float totalFlightTime);
    /// Winds up to take a pass from the other star.
    void PlayChangeAntecipation();
    void PlayAntecipation(std::string clipName, float totalTime);
    void CancellAntecipation();
    void PlayChangeAnimation();
    void DoFinishingKick();
    void PlayKickOutAntecipation();

    // For the mini-games.
    void PlaySpecialAnimation(const std::string& animName, float speed, bool isCrossFade);
    /// Always starts at once, from the beginning.
    void PlaySpecialAnimation(const MovementData& movement, float speed, bool isCrossFade);

    // For the results.
    /// The celebration of the player's own look.
    void PlayCelebrationAnimation();
    void PlayCelebrationAnimation(const std::string& celebrationStateName);
    void PlayRegretAnimation();

    /// The idle that suits the next movement.
    void DoPreGameAnimation();
    /// That idle while the ball rises, then the current movement.
    void DoGameAnimation();
    void SetCurrentAvatarAnim(const std::string& animName, bool breakAnimation);
    void SetAnimSpeeds(float value);
    /// Sets the parameter "speedMultiplier".
    void SetAnimationSpeed(float speed);

    /// The seconds of the first clip whose name contains `name`; 0 when there is none.
    [[nodiscard]] float FindClipTime(const std::string& name) const;
    [[nodiscard]] float GetAnimationClipLength(const std::string& name) const { return FindClipTime(name); }
    [[nodiscard]] const AnimationClip* GetAnimationClip(const std::string& name) const;

    // Slow motion. Its tweens run on the clock that they slow.
    /// Sets the time scale, unless the match is paused.
    void Slow(float value);
    /// Slows down while the ball falls, then returns to normal speed at once.
    void DoSlowIn(bool affectZoom, float timeScaleTo);
    static constexpr float WhileBallFalls = -1;
    /// With no callback it returns to normal speed at the end.
    void DoSlow(bool affectZoom, float timeScaleTo, float time, Action finishCallback = {});
    /// Takes `nonAnimationTime` seconds, or when that is 0, that share of the current movement's clip.
    void DoSlowOut(bool affectZoom, float timeScaleFrom, float timeScaleTo, float animationTimePercentage,
                   float nonAnimationTime);

private:
    void CrossFade(const std::string& state, float seconds);
    void StartAntecipation(const std::string& clipName, float fade);
    void OnStateEnter(const StateInfo& state);
    void OnStateUpdate(const StateInfo& state);
    void OnStateExit(const StateInfo& state);

    float initialFixedDeltaTime = Time::DefaultFixedDelta;
    Tween m_antecipationTween;
};

} // namespace QovGameLogic
