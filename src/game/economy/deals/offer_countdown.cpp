#include "game/economy/deals/offer_countdown.h"

#include "game/backend/server_clock.h"

namespace QovGameLogic {

std::optional<TimeSpan> OfferCountdown::Step(const Component& owner) {
    if (m_endDate != DateTime{} && !std::exchange(m_requested, true)) {
        ServerClock::GetServerTime(Guard(&owner, [this](DateTime now) { m_diff = m_endDate - now; }));
    }
    if (!m_diff) return std::nullopt;
    for (m_time += Time::Delta(); m_time >= 1; m_time -= 1) m_diff = *m_diff - TimeSpan::FromSeconds(1);
    return m_diff;
}

} // namespace QovGameLogic
