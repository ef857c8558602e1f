#include "service/storage/sqlite/sqlite_migrations.h"

namespace nd::service {

namespace {

/// Migration n is entry n - 1. A released entry never changes: add another. Times are milliseconds since 1970.
constexpr Sql Migrations[] = {
    R"(
    CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;

    CREATE TABLE players (
        row INTEGER PRIMARY KEY,
        id TEXT NOT NULL UNIQUE,
        created INTEGER NOT NULL,
        last_login INTEGER NOT NULL,
        display_name TEXT NOT NULL DEFAULT '',
        avatar_url TEXT NOT NULL DEFAULT '',
        generated INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX generated_players ON players (row) WHERE generated;

    CREATE TABLE identities (
        kind TEXT NOT NULL, hash TEXT NOT NULL, player INTEGER NOT NULL REFERENCES players,
        PRIMARY KEY (kind, hash)) WITHOUT ROWID;

    CREATE TABLE sessions (
        hash TEXT PRIMARY KEY, player INTEGER NOT NULL REFERENCES players, expires INTEGER NOT NULL) WITHOUT ROWID;
    CREATE INDEX sessions_by_end ON sessions (expires);

    CREATE TABLE friends (
        player INTEGER NOT NULL REFERENCES players, friend INTEGER NOT NULL REFERENCES players,
        PRIMARY KEY (player, friend)) WITHOUT ROWID;

    CREATE TABLE wallets (
        player INTEGER PRIMARY KEY REFERENCES players,
        coins INTEGER NOT NULL CHECK (coins >= 0),
        gems INTEGER NOT NULL CHECK (gems >= 0),
        energy INTEGER NOT NULL CHECK (energy >= 0),
        energy_since INTEGER NOT NULL);

    CREATE TABLE items (
        player INTEGER NOT NULL REFERENCES players, item TEXT NOT NULL,
        uses INTEGER NOT NULL, level INTEGER NOT NULL, skins TEXT NOT NULL,
        PRIMARY KEY (player, item)) WITHOUT ROWID;

    CREATE TABLE user_data (
        player INTEGER NOT NULL REFERENCES players, key TEXT NOT NULL, value TEXT NOT NULL, updated INTEGER NOT NULL,
        PRIMARY KEY (player, key)) WITHOUT ROWID;

    CREATE TABLE private_data (
        player INTEGER NOT NULL REFERENCES players, key TEXT NOT NULL, value TEXT NOT NULL,
        PRIMARY KEY (player, key)) WITHOUT ROWID;

    CREATE TABLE scores (
        player INTEGER NOT NULL REFERENCES players, board TEXT NOT NULL, value INTEGER NOT NULL,
        PRIMARY KEY (player, board)) WITHOUT ROWID;
    CREATE INDEX scores_by_rank ON scores (board, value DESC, player);

    CREATE TABLE score_bands (
        board TEXT NOT NULL, lowest INTEGER NOT NULL, players INTEGER NOT NULL,
        PRIMARY KEY (board, lowest)) WITHOUT ROWID;

    CREATE TABLE documents (
        row INTEGER PRIMARY KEY AUTOINCREMENT,
        collection TEXT NOT NULL, owner TEXT NOT NULL, grouping TEXT NOT NULL, body TEXT NOT NULL);
    CREATE INDEX documents_by_owner ON documents (collection, owner);
    CREATE INDEX documents_by_group ON documents (collection, grouping);
    )",
    "CREATE INDEX identities_by_player ON identities (player, kind);",
    "CREATE INDEX sessions_by_player ON sessions (player, expires);",
    // A tournament entry stands by its best score, and by -1 before it has one, so that a page of the table is read
    // without reading the rest. A player's own document of a group is found among the few that they own, not among
    // the many of the group.
    R"(
    ALTER TABLE documents ADD COLUMN standing INTEGER NOT NULL DEFAULT 0;
    UPDATE documents SET standing = coalesce((SELECT max(value) FROM json_each(body, '$.scores')), -1)
        WHERE collection = 'tournamentEntries';
    CREATE INDEX documents_by_standing ON documents (collection, grouping, standing DESC, row);
    DROP INDEX documents_by_owner;
    CREATE INDEX documents_by_owner ON documents (collection, owner, grouping);
    )",
    // Limits on logins and new accounts, counted for every server on the database.
    R"(
    CREATE TABLE rate_counts (
        name TEXT NOT NULL, key TEXT NOT NULL, since INTEGER NOT NULL, count INTEGER NOT NULL,
        PRIMARY KEY (name, key)) WITHOUT ROWID;
    CREATE INDEX rate_counts_by_start ON rate_counts (name, since);
    )",
};

} // namespace

std::span<const Sql> SqliteMigrations() {
    return Migrations;
}

} // namespace nd::service
