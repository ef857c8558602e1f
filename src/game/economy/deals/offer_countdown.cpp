/*
 * Keeps one known amount of time left and the moment it was known, and derives each later value
 * from those two.
 */
#include "game/economy/deals/offer_countdown.h"

#include "game/backend/server_clock.h"

namespace QovGameLogic {

void OfferCountdown::SetTimeLeft(TimeSpan left) {
    m_left = left;
    m_knownAt = WallClock::UtcNow();
    m_requested = true;
}

std::optional<TimeSpan> OfferCountdown::Step(const Component& owner) {
    // The flag is set as the request goes out, so frames that pass while waiting do not ask again.
    // Without an end date it stays untouched.
    if (m_endDate != DateTime{} && !std::exchange(m_requested, true)) {
        ServerClock::GetServerTime(Guard(&owner, [this](DateTime now) {
            m_left = m_endDate - now;
            m_knownAt = WallClock::UtcNow();
        }));
    }
    if (!m_left) return std::nullopt;
    // With 60 seconds known and 15 gone by since, this gives 45; past the end it turns negative.
    return *m_left - (WallClock::UtcNow() - m_knownAt);
}

} // namespace QovGameLogic
