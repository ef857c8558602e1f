#pragma once

#include "service/functions/tournaments/instances.h"

namespace nd::service {

/// A real player's part in one instance.
struct Entry {
    protocol::PlayerTournament record;
    Instance instance;

    /// A live tournament owes every player who has scored; a ticket one only its paid places.
    [[nodiscard]] bool IsOwedAReward() const;
};

Entry Enter(const Player& player, Instance instance);
void SaveEntry(const Context& context, const Entry& entry);

// In a finished instance these give the final place.

/// Nothing unless it is this player's.
[[nodiscard]] std::optional<Entry> FindOwnEntry(const Player& player, std::string_view id);
/// Those that are running, owed a reward, or only lately finished.
[[nodiscard]] std::vector<Entry> CurrentEntries(const Player& player);
/// Players and rivals, best first. Among equals a player is ahead of a rival, and then whoever joined first.
[[nodiscard]] std::vector<protocol::PlayerTournament> Standings(const Context& context, const Instance& instance);
/// At most `count` of Standings from place `start` on, counted from 0, alike in every field. It reads only the entries
/// on the page and a few more, however many have joined.
[[nodiscard]] std::vector<protocol::PlayerTournament> StandingsPage(const Context& context, const Instance& instance,
                                                                    std::int64_t start, std::int64_t count);

/// A player's entry as Standings gives it, and its place there counted from 0.
struct PlacedEntry {
    protocol::PlayerTournament record;
    std::int64_t place = 0;
};
/// Nothing when the player has no entry in the instance, or no longer lists it.
[[nodiscard]] std::optional<PlacedEntry> FindPlacedEntry(const Player& player, const Instance& instance);

} // namespace nd::service
