#pragma once

#include "service/frame/player.h"
#include "service/functions/tournaments/definitions.h"

/// No timer opens or closes a tournament. An instance is stored when somebody first asks for it, and is finished once
/// the clock has passed its end.
namespace nd::service {

/// A generated rival's result, which shows from `postedAt` on.
struct RivalEntry {
    PlayerRow row = 0;
    int score = 0;
    std::int64_t postedAt = 0;
    ND_FIELDS(row, score, postedAt)
};

struct Instance {
    /// These two are not stored with the rest.
    std::string id;
    TournamentDefinition definition;

    std::int64_t start = 0, end = 0;
    std::vector<RivalEntry> rivals;
    /// The real players who have joined.
    int entrants = 0;
    // The run to beat in a live tournament.
    protocol::ActorList star = protocol::ActorList::Default;
    std::vector<int> tricks, grades;
    ND_FIELDS(start, end, rivals, entrants, star, tricks, grades)

    [[nodiscard]] bool IsOver(const Context& context) const { return context.now >= end; }
};

/// Nothing for an unknown id, or when its kind of tournament is no longer held.
[[nodiscard]] std::optional<Instance> FindInstance(const Context& context, std::string_view id);
[[nodiscard]] Instance RunningLiveInstance(const Context& context, const TournamentDefinition& definition);
/// Today's instance with room for one more among players of about this one's level.
[[nodiscard]] Instance OpenTicketInstance(const Player& player, const TournamentDefinition& definition);
void CountEntrant(const Context& context, Instance& instance);

[[nodiscard]] protocol::TournamentInstance DescribeInstance(const Context& context, const Instance& instance);
[[nodiscard]] protocol::LiveTournament DescribeLiveInstance(const Context& context, const Instance& instance);

} // namespace nd::service
