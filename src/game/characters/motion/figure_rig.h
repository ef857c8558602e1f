#pragma once

#include "game/prelude.h"

#include "game/characters/motion/figure_clip.h"

namespace QovGameLogic {

/// Gathers what the playing clips ask of a figure, and writes it to the bones and to the animated ball.
class FigureRig {
public:
    /// Finds the bones by name below the root. The animated ball is the first child of the root's child "Ball".
    explicit FigureRig(Node& root);

    void Mix(const FigureClip& clip, float time, float weight);
    void Write() const;

private:
    std::array<Ref<Node>, BoneCount> m_bones;
    Ref<Node> m_ballPoint;
    Pose m_pose;
    std::optional<FigureClip::Ball> m_ball;
};

} // namespace QovGameLogic
