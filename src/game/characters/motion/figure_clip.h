#pragma once

#include "game/prelude.h"

#include "engine/animation/animator.h"
#include "game/characters/motion/ball_track.h"

namespace QovGameLogic {

/// The tags that tell the match what a state does with the ball.
namespace StateTag {
inline constexpr const char* Kick = "KickAnimation";
inline constexpr const char* Special = "SpecialAnimation";
inline constexpr const char* Stall = "StallAnimation";
inline constexpr const char* StallEndKick = "StallEndKickAnimation";
inline constexpr const char* Kickout = "Kickout";
} // namespace StateTag

inline constexpr const char* IdleState = "Stand_Idle";
/// The stance that waits for a ball in the air: knees bent, arms apart and eyes up.
inline constexpr const char* WatchState = "Stand_Watch";
inline constexpr const char* AntecipationSuffix = "_Antecipation";

/// A whole action from wind-up to recovery, with the ball met at time 0.
struct Motion {
    PoseTrack body;
    BallTrack ball;
};

/// One state of a figure's animator: a stretch of a motion, perhaps mirrored. Every figure shares it.
struct FigureClip {
    struct Ball {
        Vec3 position;
        Quat rotation;
    };

    [[nodiscard]] Pose PoseAt(float time) const;
    /// Nothing when the clip has no ball.
    [[nodiscard]] std::optional<Ball> BallAt(float time) const;

    std::string name;
    std::shared_ptr<const Motion> motion;
    bool mirrored = false;
    /// Where on the motion's time it begins.
    float start = 0;
    float length = 0;
    /// Where on the motion's time it stands still. What lies between its length and this is the follow-through that
    /// shows while the next state fades in.
    float stop = 0;
    bool loops = false;
    StateOptions state;
    std::vector<ClipEvent> events;
    /// The name of the point that the ball is aimed at for this clip, if it has one.
    std::string pivot;
    bool isKickoff = false;
    /// The moment that makes the best picture.
    float cardTime = 0;
};

} // namespace QovGameLogic
