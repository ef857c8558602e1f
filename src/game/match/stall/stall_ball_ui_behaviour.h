#pragma once

#include "game/prelude.h"

#include "engine/ui/graphic.h"

namespace QovGameLogic {

/// The small ball that rolls along the stall bar, from wherever it is to the low end.
class StallBallUIBehaviour : public Graphic {
public:
    /// Turns round, and takes less time for the next leg.
    void ChangeSpeed();
    void StopMovement() { m_rolling = false; }
    /// From the middle of the bar.
    [[nodiscard]] float X() const { return node().AnchoredPosition().x; }
    /// Along the bar, a second; 0 while it waits.
    [[nodiscard]] float Velocity() const { return m_rolling ? (m_to - m_from) / timeToCompleted : 0; }

    void Update() override;
    void Paint(Painter& painter, Vec2 size) override;

    /// Its path runs this far to each side.
    float limit = 0;
    /// Seconds for one leg, and how many fewer for the next.
    float timeToCompleted = 1;
    float incrementSpeed = 0.1f;
    Curve curve;

private:
    void StartLeg();

    int movementDir = -1;
    bool m_rolling = false;
    float m_from = 0, m_to = 0;
    float m_progress = 0;
};

} // namespace QovGameLogic
