#pragma once

#include <cstdint>
#include <string_view>

namespace nd::service {

class Connection;

/// Uses counted by name and key within a period, such as the logins from one address in ten minutes. They lie in the
/// database, so every server on it counts against one limit, and a count taken in a transaction that is undone, or
/// run again, is undone with it.
class RateTable {
public:
    explicit RateTable(Connection& link) : m_link(link) {}

    /// Counts one more use of `key` at `now`, unless it has had `most` in the period that it began `period`
    /// milliseconds long; a period begins at the first use after the last one ended.
    [[nodiscard]] bool TryTake(std::string_view name, std::string_view key, int most, std::int64_t period,
                               std::int64_t now);

private:
    Connection& m_link;
};

} // namespace nd::service
