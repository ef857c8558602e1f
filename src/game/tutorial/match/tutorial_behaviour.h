#pragma once

#include "game/prelude.h"

#include "game/data/actor_list.h"
#include "game/match/match_types.h"
#include "game/tutorial/catalogue/tutorial_data.h"

namespace QovGameLogic {

class TutorialManager;

/// The guidance inside a lesson's match: it kicks off, slows the ball down, and shows when and where to tap.
class TutorialBehaviour : public Component {
public:
    /// While set, taps neither kick off nor juggle.
    static inline bool NO_INPUT_ON_TUTORIAL = false;
    static inline const StartState NO_INPUT_ON_TUTORIALAtStart{NO_INPUT_ON_TUTORIAL};

    /// Adds the guidance to the match scene, and gives the scene's hand its movements.
    static void Create(Scene& scene, Node& tutorialHand);

    /// The lesson being played; null in the onboarding.
    [[nodiscard]] static TutorialPtr UpdateTutorial();
    /// The juggling lessons are played by the edition's star.
    static void GetCorrectActor(ActorList& actor);
    /// The first three of them each award one grade, whatever the timing.
    static void GetSpecialHitRange(BallHitRange& range);

    void HandleStartEvents();
    /// The next lesson has taken over the running match.
    void HandleChangeTutorial();
    /// Kicks off in a second.
    void HandleAutoKick();
    /// Slows the ball's flight down until it hangs in the Perfect window, and then asks for the tap.
    void HandleKickSlowMotion();
    void HandleJuggleInput(InputState state);
    void HandleFinishTutorial(const Action& callback);
    /// Ends all guidance, and every tween of the game with it.
    void Reset();

    void PlayHand(const std::string& name);
    /// After that many real seconds, unless another is waiting.
    void PlayHand(std::string name, float time);
    void HideHand();
    void PlayTapNow(bool enable) { TapNow->SetActive(enable); }

    /// In the stall lesson: says to watch the bar once its ball rolls, holds the stall once the player has pushed the
    /// balance too far, and says so when the player has brought it back.
    void Update() override;
    void OnDestroy() override { NO_INPUT_ON_TUTORIAL = false; }

    /// The time scale over a slow kick. The ball then waits at the last key's.
    Curve PerfectCurve{{0, 1}, {0.45f, 0.8f}, {0.999f, 0.22f}, {1, 0}};
    Ref<Node> TapNow;

private:
    /// The stall's lesson's lines over the rolling bar and after the way back from the edge.
    void SpeakOverTheStall(TutorialManager& lesson);
    /// A balance pushed too far holds the stall.
    void HoldAtTheEdge(TutorialManager& lesson);
    void AskForTap();
    void EnableTutorialHintOnBall(Color colour);
    void StopTutorialHint();
    void ClearHints();
    static void FreeClick();
    Routine PlayHandLater(std::string name, float time);

    RoutineHandle m_waitRoutine;
    /// Where the hand stands when it shows a tap.
    Vec2 m_handRest{0};
    Tween m_autoKick;
    Tween m_tutorialHintTween;
    bool m_barExplained = false;
    bool m_stallWasHeld = false;
};

} // namespace QovGameLogic
