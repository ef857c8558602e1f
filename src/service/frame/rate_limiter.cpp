#include "service/frame/rate_limiter.h"

namespace nd::service {

bool RateLimiter::TryTake(const std::string& key, std::int64_t now) {
    if (key.empty()) return true;
    const std::lock_guard guard{m_lock};
    ForgetEnded(now);
    Period& period = m_periods[key];
    if (now - period.start >= m_period) period = {now, 0};
    if (period.count >= m_most) return false;
    ++period.count;
    return true;
}

void RateLimiter::ForgetEnded(std::int64_t now) {
    // Once a period, so that the keys held are only those seen lately.
    if (now - m_lastSweep < m_period) return;
    m_lastSweep = now;
    std::erase_if(m_periods, [&](const auto& entry) { return now - entry.second.start >= m_period; });
}

} // namespace nd::service
