#pragma once

#include "game/prelude.h"

#include "game/characters/motion/pose_track.h"

namespace QovGameLogic {

/// The way a clip carries the ball. It rests on spots of the body and rolls or flies between them, so it meets the limb
/// however the poses are changed.
class BallTrack {
public:
    /// `spots` describes the body's right side. Throws JsonError for an unknown spot.
    BallTrack(const Json& keys, const Json& spots);

    [[nodiscard]] bool IsEmpty() const { return m_keys.empty(); }
    /// The ball's centre.
    [[nodiscard]] Vec3 At(const PoseTrack& body, float time) const;
    [[nodiscard]] Quat SpinAt(float time) const;

private:
    struct Key {
        float time = 0;
        /// With no bone, `centre` is the ball's own.
        std::optional<Bone> bone;
        Vec3 centre{0};
        float radius = 0;
        Vec3 toward{0, 1, 0};
        /// The ball flies to the next key, this far above the straight line at its highest.
        float arc = 0;
    };
    /// The ball lies `distance` from `centre` in the direction `toward`.
    struct Seat {
        Vec3 centre;
        Vec3 toward;
        float distance;

        [[nodiscard]] Vec3 Ball() const { return centre + Normalized(toward) * distance; }
    };

    static Key ReadKey(const Json& key, const Json& spots);
    static Seat SeatOf(const Key& key, const PoseTrack& body, float time);

    std::vector<Key> m_keys;
};

} // namespace QovGameLogic
