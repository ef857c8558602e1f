/*
 * Moves records between two databases by way of one list of tables, which drives the checks
 * beforehand, the copying and the comparison. Values travel as text, so one routine serves every
 * table and both engines. The copy is committed before the comparison begins, which reads both
 * sides in new transactions.
 */
#include "service/storage/database_copy.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace nd::service {

namespace {

/// A table and its columns, read in the order of its key, which both engines sort alike.
struct CopiedTable {
    const char* name;
    // Must match the columns that `select` gives and the parameters that `insert` takes, 7 for
    // players, since Row reads this many and CopyTable binds them.
    int columns;
    Sql select;
    Sql insert;
};

/// Referenced tables come before the ones that refer to them. A new table must be added here, or the copy refuses
/// to start; the migrations table is each database's own.
constexpr CopiedTable Tables[] = {
    {"settings", 2, "SELECT name, value FROM settings ORDER BY name", "INSERT INTO settings VALUES (?, ?)"},
    {"players", 7, "SELECT row, id, created, last_login, display_name, avatar_url, generated FROM players ORDER BY row",
     "INSERT INTO players VALUES (?, ?, ?, ?, ?, ?, ?)"},
    {"identities", 3, "SELECT kind, hash, player FROM identities ORDER BY kind, hash",
     "INSERT INTO identities VALUES (?, ?, ?)"},
    {"sessions", 3, "SELECT hash, player, expires FROM sessions ORDER BY hash",
     "INSERT INTO sessions VALUES (?, ?, ?)"},
    {"friends", 2, "SELECT player, friend FROM friends ORDER BY player, friend", "INSERT INTO friends VALUES (?, ?)"},
    {"wallets", 5, "SELECT player, coins, gems, energy, energy_since FROM wallets ORDER BY player",
     "INSERT INTO wallets VALUES (?, ?, ?, ?, ?)"},
    {"items", 5, "SELECT player, item, uses, level, skins FROM items ORDER BY player, item",
     "INSERT INTO items VALUES (?, ?, ?, ?, ?)"},
    {"user_data", 4, "SELECT player, key, value, updated FROM user_data ORDER BY player, key",
     "INSERT INTO user_data VALUES (?, ?, ?, ?)"},
    {"private_data", 3, "SELECT player, key, value FROM private_data ORDER BY player, key",
     "INSERT INTO private_data VALUES (?, ?, ?)"},
    {"scores", 3, "SELECT player, board, value FROM scores ORDER BY player, board",
     "INSERT INTO scores VALUES (?, ?, ?)"},
    {"score_bands", 3, "SELECT board, lowest, players FROM score_bands ORDER BY board, lowest",
     "INSERT INTO score_bands VALUES (?, ?, ?)"},
    {"rate_counts", 4, "SELECT name, key, since, count FROM rate_counts ORDER BY name, key",
     "INSERT INTO rate_counts VALUES (?, ?, ?, ?)"},
    {"documents", 6, "SELECT row, collection, owner, grouping, body, standing FROM documents ORDER BY row",
     "INSERT INTO documents VALUES (?, ?, ?, ?, ?, ?)"},
};

/// Says how far a long table has come at every this many rows.
constexpr std::int64_t ReportEvery = 100'000;

std::vector<std::string> Row(const Rows& rows, int columns) {
    std::vector<std::string> values;
    values.reserve(columns);
    for (int column = 0; column < columns; ++column) values.push_back(rows.Text(column));
    return values;
}

// Without this, a table missing from the list would be lost unnoticed, as Compare walks the same
// list.
void RequireKnownTables(Connection& link) {
    for (const std::string& name : link.Tables()) {
        if (std::ranges::none_of(Tables, [&](const CopiedTable& table) { return name == table.name; }))
            throw std::runtime_error("The copy does not know the table " + name + ", so it would be lost");
    }
}

void RequireEmpty(Connection& link) {
    for (const CopiedTable& table : Tables) {
        if (link.Query(table.select).Next())
            throw std::runtime_error(fmt::format("The database to copy into holds {} already", table.name));
    }
}

void CopyTable(Connection& from, Connection& to, const CopiedTable& table,
               const std::function<void(std::string_view)>& say) {
    Rows source = from.Query(table.select);
    std::int64_t copied = 0;
    while (source.Next()) {
        // A new Rows for each record starts binding at parameter 1 and resets the statement when
        // the round ends. One kept across rounds would go on at parameter 3 after a record of two
        // columns.
        Rows insert = to.Query(table.insert);
        for (const std::string& value : Row(source, table.columns)) insert.Bind(value);
        insert.Next();
        // A table of 250,000 rows reports at 100,000 and 200,000, then gives its total below.
        if (++copied % ReportEvery == 0) say(fmt::format("{}: {} so far", table.name, copied));
    }
    say(fmt::format("{}: {} copied", table.name, copied));
}

/// The first difference between the two tables, or nothing.
std::optional<std::string> Compare(Connection& one, Connection& other, const CopiedTable& table) {
    // The two connections must differ: each prepares this text once, and a statement serves one
    // Rows at a time.
    Rows left = one.Query(table.select);
    Rows right = other.Query(table.select);
    for (std::int64_t row = 1;; ++row) {
        const bool more = left.Next();
        // Both sides step in each round, so 3 rows against 2 show up in the third, as true against
        // false.
        if (more != right.Next()) return fmt::format("{} has a different number of rows", table.name);
        if (!more) return std::nullopt;
        const std::vector<std::string> values = Row(left, table.columns);
        if (values != Row(right, table.columns)) {
            return fmt::format("{} differs at row {}, whose key begins {}", table.name, row, values.front());
        }
    }
}

} // namespace

void CopyDatabase(Database& from, Database& to, const std::function<void(std::string_view)>& say) {
    from.Transact(Access::Read, [&](Connection& source) {
        // Checked before the target's transaction begins, so an unknown table stops the copy with
        // nothing written.
        RequireKnownTables(source);
        // After a clash this runs again from the empty check while the source's transaction stays
        // open, so `say` may hear of the same table twice.
        to.Transact(Access::Write, [&](Connection& target) {
            RequireEmpty(target);
            for (const CopiedTable& table : Tables) CopyTable(source, target, table, say);
            // Players and documents arrive with their own row numbers, so numbering must move past
            // them, or a new row could be given a number in use.
            target.ContinueNumbering();
        });
    });

    say("Comparing the copy with the original");
    // The copy is already committed here, so a difference throws but leaves the copied records in
    // `to`. A change made to `from` since the first read counts as a difference too.
    from.Transact(Access::Read, [&](Connection& source) {
        to.Transact(Access::Read, [&](Connection& copy) {
            for (const CopiedTable& table : Tables) {
                if (const std::optional<std::string> difference = Compare(source, copy, table))
                    throw std::runtime_error("The copy is not the same: " + *difference);
            }
        });
    });
    say("The copy holds the same records as the original");
}

} // namespace nd::service
