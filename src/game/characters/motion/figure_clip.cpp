/*
 * Samples the shared motion at start plus the clip's time, never past stop, and mirrors only the
 * result, so body and ball stay in step and the motion is untouched.
 */
#include "game/characters/motion/figure_clip.h"

namespace QovGameLogic {

Pose FigureClip::PoseAt(float time) const {
    const Pose pose = motion->body.At(std::min(start + time, stop));
    return mirrored ? Mirrored(pose) : pose;
}

std::optional<FigureClip::Ball> FigureClip::BallAt(float time) const {
    if (motion->ball.IsEmpty()) return std::nullopt;
    const float moment = std::min(start + time, stop);
    const Ball ball{motion->ball.At(motion->body, moment), motion->ball.SpinAt(moment)};
    return mirrored ? Ball{Mirrored(ball.position), Mirrored(ball.rotation)} : ball;
}

} // namespace QovGameLogic
