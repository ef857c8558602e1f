#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// What a spawner tells each particle that it releases. Points are screen points.
struct ParticleLaunch {
    Vec3 startPoint{0}, endPoint{0};
    float durationInSeconds = 1;
    float startScale = 1;
    float curveIntensity = 0;
    /// The particle sets off at a random moment within this many seconds.
    float initDelay = 0;
    /// How far a coin or a gem bursts out before it homes in, in points. Unset, it takes its own.
    std::optional<float> burst;
};

/// A cubic Bézier curve from a launch's start to its end, bent sideways by chance.
struct ParticlePath {
    ParticlePath() = default;
    explicit ParticlePath(const ParticleLaunch& launch) {
        const int bend = static_cast<int>(Random::Shared().Range(-launch.curveIntensity, launch.curveIntensity));
        const Vec3 start{Vec2{launch.startPoint}, 0}, end{Vec2{launch.endPoint}, 0};
        const Vec3 middle = (start + end) / 2.0f + Vec3{bend, 0, 0};
        points = {start, middle, middle, end};
    }

    [[nodiscard]] Vec3 At(float ratio) const { return CubicBezier(points[0], points[1], points[2], points[3], ratio); }

    std::array<Vec3, 4> points{};
};

} // namespace QovGameLogic
