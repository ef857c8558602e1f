#include "service/storage/rate_table.h"

#include "service/storage/connection.h"

namespace nd::service {

bool RateTable::TryTake(std::string_view name, std::string_view key, int most, std::int64_t period, std::int64_t now) {
    // The keys seen lately are all that is kept: each one goes once its period is over.
    m_link.Run("DELETE FROM rate_counts WHERE name = ? AND since <= ?", name, now - period);
    Rows taken = m_link.Query(R"(
        INSERT INTO rate_counts (name, key, since, count) VALUES (?1, ?2, ?3, 1)
        ON CONFLICT (name, key) DO UPDATE SET
            since = CASE WHEN ?3 - rate_counts.since >= ?4 THEN ?3 ELSE rate_counts.since END,
            count = CASE WHEN ?3 - rate_counts.since >= ?4 THEN 1 ELSE rate_counts.count + 1 END
            WHERE ?3 - rate_counts.since >= ?4 OR rate_counts.count < ?5
        RETURNING count)",
                              name, key, now, period, std::int64_t{most});
    return taken.Next();
}

} // namespace nd::service
