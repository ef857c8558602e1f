#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The time left on an offer: asked of the service once, and then counted down by the frame.
class OfferCountdown {
public:
    void SetEndDate(DateTime endDate) { m_endDate = endDate; }
    /// For a caller who knows the time left already, so that the service is not asked.
    void SetTimeLeft(TimeSpan left) {
        m_diff = left;
        m_requested = true;
    }
    /// Call every frame, from the component that holds it. Nothing until the service has told the time.
    [[nodiscard]] std::optional<TimeSpan> Step(const Component& owner);

private:
    DateTime m_endDate;
    std::optional<TimeSpan> m_diff;
    float m_time = 0;
    bool m_requested = false;
};

} // namespace QovGameLogic
