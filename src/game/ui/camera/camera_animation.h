#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

class CameraSequenceAnimation;

/// One side of a duel, as an intro sequence presents it. Either of `look` and `avatar` may be empty.
struct SequenceSide {
    std::string look;
    /// The name of a star.
    std::string avatar;
    std::string name;
};

/// The main camera's zooms and moves during a match. The moves are offsets from the camera's parent.
class CameraAnimation : public Component {
public:
    static void ZoomInCamera(float time, const Curve& curve, float newFov, float delay = 0);
    static void ZoomOutCamera(float time, const Curve& curve, float newFov, float delay = 0);
    /// Ends the last movement's move and, for a juggle, a stall or a special, begins this one's.
    static void PlayCameraInAnimation(const std::string& animationStateName);
    static void PlayCameraOutAnimation();
    /// The offset from its parent that the camera's move in play is heading for: none between movements.
    [[nodiscard]] static Vec3 LeaningTo();
    /// Sweeps the camera from one side of the origin to the other.
    static void CameraBalance(float time);
    /// Whether the name of any of the camera's clips contains `name`.
    static bool CheckAnimationState(std::string_view name);

    void CallAnimationSequence(const std::string& sequenceID, Action callback, const std::string& location,
                               const SequenceSide& challenger, const SequenceSide& challenged);

    void Start() override;

    static inline Vec3 originalCameraRotation{0};
    static inline const StartState originalCameraRotationAtStart{originalCameraRotation};
    static inline std::string lastInAnimation, lastOutAnimation;
    static inline const StartState lastInAnimationAtStart{lastInAnimation};
    static inline const StartState lastOutAnimationAtStart{lastOutAnimation};
    static inline bool blockCameraIntroSequence = false;
    static inline const StartState blockCameraIntroSequenceAtStart{blockCameraIntroSequence};

    /// Children of this node, by id.
    std::map<std::string, Ref<CameraSequenceAnimation>> sequences;
};

} // namespace QovGameLogic
