#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace nd::service {

/// Counts events by key within a period, such as the logins from one address in ten minutes. It counts only what
/// this process sees, and forgets a key once its period is over.
class RateLimiter {
public:
    RateLimiter(int most, std::int64_t periodMs) : m_most(most), m_period(periodMs) {}

    /// Counts one more event for the key at `now`, unless the key has had its most in this period. An empty key,
    /// such as the address of a call from inside the game, is never limited.
    bool TryTake(const std::string& key, std::int64_t now);

private:
    struct Period {
        std::int64_t start = 0;
        int count = 0;
    };

    void ForgetEnded(std::int64_t now);

    const int m_most;
    const std::int64_t m_period;
    std::mutex m_lock;
    std::unordered_map<std::string, Period> m_periods;
    std::int64_t m_lastSweep = 0;
};

} // namespace nd::service
