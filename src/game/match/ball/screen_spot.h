#pragma once

#include "game/prelude.h"

#include "engine/render/camera.h"

namespace QovGameLogic {

/// A sphere of the pitch as the main camera shows it, for a graphic that covers the screen and so paints y down.
struct ScreenSpot {
    Vec2 centre{0};
    float radius = 0;

    [[nodiscard]] static ScreenSpot Of(Vec3 position, float metres) {
        const Camera* camera = Camera::Main();
        if (!camera) return {};
        const Vec3 point = camera->WorldToScreen(position);
        if (point.z <= camera->nearPlane) return {};
        const float height = ScreenShape::Height();
        return {{point.x, height - point.y}, metres * height / camera->ViewHeightAt(point.z)};
    }
};

} // namespace QovGameLogic
