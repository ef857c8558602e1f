#pragma once

#include "game/prelude.h"

#include "engine/render/camera.h"

// What the pictures of figures and of items share.
namespace QovGameLogic::studio {

/// What a picture shows of a model that faces +z.
struct Framing {
    Vec3 centre{0};
    /// Metres from the picture's bottom to its top.
    float height = 1;
    /// Degrees that the camera stands to the model's right, and above it.
    float yaw = 16;
    float pitch = 5;
};

void Aim(Camera& camera, const Framing& framing);
/// Lowers the arms of a figure at rest to `degrees` below the shoulders.
void LowerArms(Node& figure, float degrees);
void SpreadLegs(Node& figure, float degrees);

} // namespace QovGameLogic::studio
