/*
 * Brings a database up to date by running, in order, the scripts after the highest number in its
 * migrations table.
 */
#include "service/storage/migrations.h"

#include <stdexcept>

namespace nd::service {

namespace {

std::int64_t LastMigration(Connection& link) {
    Rows rows = link.Query("SELECT coalesce(max(number), 0) FROM migrations");
    rows.Next();
    return rows.Long(0);
}

} // namespace

void Migrate(Connection& link, std::span<const Sql> migrations) {
    link.RunScript("CREATE TABLE IF NOT EXISTS migrations (number INTEGER PRIMARY KEY)");
    const std::int64_t done = LastMigration(link);
    if (done > std::ssize(migrations)) throw std::runtime_error("The database was written by a newer version");

    for (std::int64_t index = done; index < std::ssize(migrations); ++index) {
        link.RunScript(migrations[index]);
        // Recorded after its script has succeeded; with 2 done out of 4, entries 2 and 3 run as
        // migrations 3 and 4.
        link.Run("INSERT INTO migrations VALUES (?)", index + 1);
    }
}

} // namespace nd::service
