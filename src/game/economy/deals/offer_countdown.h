#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The time left on an offer: asked of the service once, and then counted down by the device's clock, which goes on
/// while the game lies in the background, where the frames' time stands still.
class OfferCountdown {
public:
    void SetEndDate(DateTime endDate) { m_endDate = endDate; }
    /// For a caller who knows the time left already, so that the service is not asked.
    void SetTimeLeft(TimeSpan left);
    /// Call every frame, from the component that holds it. Nothing until the service has told the time.
    [[nodiscard]] std::optional<TimeSpan> Step(const Component& owner);

private:
    DateTime m_endDate;
    std::optional<TimeSpan> m_left;
    /// The device's UTC clock when `m_left` was known.
    DateTime m_knownAt;
    bool m_requested = false;
};

} // namespace QovGameLogic
