#pragma once

#include "game/prelude.h"

#include "game/ui/camera/camera_animation.h"

namespace nd {
class Text;
struct StateInfo;
} // namespace nd

namespace QovGameLogic {

/// Who appears during one state of a sequence's animator.
struct CameraSequenceBehavior {
    bool loadChallenger = false;
    bool loadChallenged = false;
    /// Leaving this state finishes the sequence.
    bool lastTake = false;
};

/// An intro that presents the two sides of a duel, take by take, as the `Animator` on its node plays.
class CameraSequenceAnimation : public Component {
public:
    /// The render layer "CinematicObjects", which every figure of a sequence is put on.
    static constexpr int CinematicObjects = 20;

    void SetupData(Action callback, const std::string& place, const SequenceSide& challenger,
                   const SequenceSide& challenged);
    void FinishSequence();

    void Wake() override;
    void Update() override;

    /// By the name of the animator's state.
    std::map<std::string, CameraSequenceBehavior> takes;
    Ref<Node> challengerLonePosition, challengerPosition, challengerAvatarPosition;
    Ref<Node> challengedLonePosition, challengedPosition, challengedAvatarPosition;
    /// Each may be left unset.
    Ref<Text> challengerName, challengedName, location;
    /// Releasing a touch finishes the sequence.
    bool canSkip = false;
    Action onComplete;

private:
    void EnterTake(const StateInfo& state);
    void LeaveTake(const StateInfo& state);
    void ClearAnchors();

    SequenceSide m_challenger, m_challenged;
    bool m_playing = false;
};

} // namespace QovGameLogic
