#include "game/characters/motion/figure_rig.h"

namespace QovGameLogic {

FigureRig::FigureRig(Node& root) {
    // Through the parents, because a piece of clothing may share a bone's name.
    for (const BoneInfo& info : Skeleton()) {
        const Node* const parent = info.parent ? m_bones[static_cast<std::size_t>(*info.parent)].Get() : &root;
        if (parent) m_bones[static_cast<std::size_t>(info.bone)] = parent->FindDescendant(info.name);
    }
    const Node* const ball = root.FindChild("Ball");
    if (ball && !ball->Children().empty()) m_ballPoint = ball->Child(0);
}

void FigureRig::Mix(const FigureClip& clip, float time, float weight) {
    m_pose = BlendPoses(m_pose, clip.PoseAt(time), weight);
    // The ball is not faded: the match has put it where the newest clip starts, and it must not jump from there.
    if (const auto ball = clip.BallAt(time)) m_ball = ball;
}

void FigureRig::Write() const {
    const Joints joints{m_pose};
    for (const BoneInfo& info : Skeleton()) {
        Node* const bone = m_bones[static_cast<std::size_t>(info.bone)];
        if (!bone) continue;
        bone->SetLocalRotation(joints.LocalRotation(info.bone));
        if (!info.parent) bone->SetLocalPosition(joints.Position(info.bone));
    }
    if (m_ball && m_ballPoint) {
        m_ballPoint->SetLocalPosition(m_ball->position);
        m_ballPoint->SetLocalRotation(m_ball->rotation);
    }
}

} // namespace QovGameLogic
