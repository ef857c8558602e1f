#pragma once
#include "game/prelude.h"

#include "game/match/match_types.h"

namespace nd {
class Text;
}

namespace QovGameLogic {

class GenericEventTrigger;
class ScorePoolingSystem;

/// What all mini-games share: an intro, a timed stretch of play with a score, and a transition back to the match.
/// Each is a scene over the match. Opened by itself, it plays the same and hands nothing back.
class MiniGameController : public Component {
public:
    static constexpr const char* SpeedScene = "MiniGameSpeed";
    static constexpr const char* SkillScene = "MiniGameSkill";

    /// The match waits while this is set.
    static inline bool isActive = false;
    static inline const StartState isActiveAtStart{isActive};

    /// Ignored while a mini-game runs. `Technique` loads nothing here: the match plays it as a stall.
    static void Show(Action callback, MiniGames minigame);
    static void Hide(MiniGames minigame);
    /// Whether the scene of a mini-game, the technique's too, stands over the match: from the frame in which it loads
    /// to the one in which it goes, its how-to-play card and its way back included.
    [[nodiscard]] static bool IsOn();

    /// One scoring input.
    void IncrementScore();
    virtual void IntroAnimCompleted();
    /// Starts the closing transition.
    void Callback();

    [[nodiscard]] bool IsInIntro() const { return m_introState; }
    /// Whether the closing curtain has covered the screen and the match has taken its star and its stage back, the
    /// curtain still to open on them.
    [[nodiscard]] bool HasHandedBack() const { return m_handedBack; }

    void Start() override;

    float m_movementDuration = 10;
    int Score = 0;
    int ScoreIncrement = 1;

    Ref<ScorePoolingSystem> m_scorePooling;
    Ref<Text> m_scoreText;
    /// The controls and texts, which appear when the intro ends.
    Ref<Node> minigameUI;
    /// The intro fires it twice: when it covers the screen, and when it has gone.
    Ref<GenericEventTrigger> trigger;
    /// Inactive at first. Its own trigger fires when it covers the screen.
    Ref<Node> minigameTransition;
    /// Of the light behind the star.
    Color stageColor;

protected:
    /// Counts the play time down on the combo bar. True in the frame in which it runs out.
    bool RunClock();
    void AddScore(int points, const std::string& popUp);
    /// The last step of the hand-back.
    virtual void ReturnToMatch();

    /// It was started through Show.
    static inline bool m_enabled = false;
    static inline const StartState m_enabledAtStart{m_enabled};
    bool m_introState = true;
    bool m_ended = false;
    /// Seconds since the last scoring input, or change of course.
    float m_time = 0;

private:
    void OnIntroTrigger();
    void SpawnBackgroundAnim();
    void HandBack();

    static inline Action m_callback;
    static inline const StartState m_callbackAtStart{m_callback};
    float m_movementDelay = 0;
    Ref<Node> m_stageBG;
    bool m_staged = false;
    bool m_handedBack = false;
};

} // namespace QovGameLogic
