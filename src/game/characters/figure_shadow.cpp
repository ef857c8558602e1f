/*
 * Each frame, places the shadow's anchor by the hips and feet, and scales it by the height of the
 * lower foot.
 */
#include "game/characters/figure_shadow.h"

#include "game/characters/skeleton.h"

namespace QovGameLogic {
namespace {

const Vec2 Size{1.0f, 0.8f};
/// The height of a jump at which the shadow is at its smallest.
constexpr float HighJump = 0.8f;

} // namespace

void FigureShadow::Wake() {
    m_shadow = AddGroundShadow(node().AddChild("ShadowAnchor"), Size);
    m_hips = node().FindDescendant(BoneOf(Bone::Hips).name);
    m_leftFoot = node().FindDescendant(BoneOf(Bone::LeftFoot).name);
    m_rightFoot = node().FindDescendant(BoneOf(Bone::RightFoot).name);
}

void FigureShadow::LateUpdate() {
    const Vec3 hips = node().ToLocal(m_hips->Position());
    const Vec3 left = node().ToLocal(m_leftFoot->Position());
    const Vec3 right = node().ToLocal(m_rightFoot->Position());
    const Vec3 middle = (hips * 2.0f + left + right) / 4.0f;
    // The lower foot counts, so one foot at its rest height keeps the shadow at full size. Halfway
    // from there to HighJump gives 0.5, and so a scale of 0.8.
    const float jump = InverseLerp(BoneOf(Bone::LeftFoot).rest.y, HighJump, std::min(left.y, right.y));

    Node& anchor = *m_shadow->node().Parent();
    anchor.SetLocalPosition({middle.x, 0, middle.z});
    anchor.SetLocalScale(Lerp(1.0f, 0.6f, jump));
}

} // namespace QovGameLogic
