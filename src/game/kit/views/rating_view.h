#pragma once

#include "game/prelude.h"

#include "engine/ui/graphic.h"

namespace QovGameLogic::kit {

/// A row of stars, of which the first few are earned.
class RatingView : public Graphic {
public:
    void Paint(Painter& painter, Vec2 size) override;

    [[nodiscard]] int Earned() const { return m_earned; }
    void SetEarned(int earned);
    /// The same, but they spring in one after another.
    void Award(int earned);

    int count = 3;
    /// The middle star is larger and higher, and the others lean away from it.
    bool arched = false;

private:
    int m_earned = 0;
    std::optional<double> m_awardedAt;
};

} // namespace QovGameLogic::kit
