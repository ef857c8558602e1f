#pragma once

#include "game/prelude.h"

#include <deque>
#include <vector>

#include "engine/ui/graphic.h"

namespace QovGameLogic {

/// A bright dot on the screen that leaves a fading streak wherever its node is moved.
class LightTrail : public Graphic {
public:
    void Clear() { m_samples.clear(); }

    void OnEnable() override { Clear(); }
    void LateUpdate() override;
    void Paint(Painter& painter, Vec2 size) override;
    /// Where the streak runs now, the oldest place first, in the screen's points.
    [[nodiscard]] std::vector<Vec2> Streak() const;

    /// How long the streak lingers, in seconds.
    float time = 0.25f;
    float width = 36;

private:
    struct Sample {
        Vec2 position;
        double at;
    };
    std::deque<Sample> m_samples;
};

} // namespace QovGameLogic
