/*
 * Places the camera for a picture and takes a figure out of its rest pose.
 */
#include "game/characters/pictures/studio.h"

#include "game/characters/skeleton.h"

namespace QovGameLogic::studio {

void Aim(Camera& camera, const Framing& framing) {
    // A long lens keeps faces from bulging.
    constexpr float FieldOfView = 14;
    // Half the height fills half the viewing angle: a height of 1 needs a distance of about 4.07.
    const float distance = framing.height / 2 / std::tan(Radians(FieldOfView / 2));
    // A positive turn about x would tip +z downwards, hence the minus sign.
    const Vec3 toCamera = FromEuler({-framing.pitch, framing.yaw, 0}) * Vec3{0, 0, 1};
    camera.fieldOfView = FieldOfView;
    camera.nearPlane = distance / 3;
    camera.farPlane = distance * 3;
    camera.Aim(framing.centre + toCamera * distance, framing.centre);
}

// This replaces the upper arms' local rotation, so a pose applied earlier is lost there.
void LowerArms(Node& figure, float degrees) {
    figure.FindDescendant(BoneOf(Bone::LeftUpperArm).name)->SetLocalEuler({0, 0, degrees});
    figure.FindDescendant(BoneOf(Bone::RightUpperArm).name)->SetLocalEuler({0, 0, -degrees});
}

void SpreadLegs(Node& figure, float degrees) {
    figure.FindDescendant(BoneOf(Bone::LeftThigh).name)->SetLocalEuler({0, 0, -degrees});
    figure.FindDescendant(BoneOf(Bone::RightThigh).name)->SetLocalEuler({0, 0, degrees});
}

} // namespace QovGameLogic::studio
