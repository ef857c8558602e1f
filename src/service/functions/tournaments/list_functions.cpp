#include "service/frame/server_function.h"
#include "service/functions/tournaments/entries.h"

#include <algorithm>
#include <limits>

namespace nd::service {

namespace {

/// The game sends `false`, which means nothing.
std::int64_t GetServerTime(Call& call, const Argument& argument) {
    (void)argument.BoolOr(false);
    return call.now;
}

/// The kinds of ticket tournament.
std::vector<protocol::TicketTournament> GetTournaments(Call& call) {
    std::vector<protocol::TicketTournament> list;
    for (const TournamentDefinition& definition : TournamentDefinitions(call.data)) {
        if (definition.isLive) continue;
        protocol::TicketTournament tournament{definition.terms};
        tournament._id.oid = definition.id;
        tournament.name = definition.name;
        tournament.player_limit = definition.playerLimit;
        tournament.play_count = definition.plays;
        tournament.duration = definition.hours;
        list.push_back(std::move(tournament));
    }
    return list;
}

/// Only the ticket instances that the player is in: the game sells no ticket while it sees one running.
std::vector<protocol::TournamentInstance> GetTournamentInstances(Call& call) {
    std::vector<protocol::TournamentInstance> list;
    for (const Entry& entry : CurrentEntries(call.player)) {
        if (!entry.instance.definition.isLive) list.push_back(DescribeInstance(call, entry.instance));
    }
    return list;
}

/// The live instances that are running, then those that owe the player a reward.
std::vector<protocol::LiveTournament> GetPlayerTournamentInstances(Call& call) {
    std::vector<protocol::LiveTournament> list;
    for (const TournamentDefinition& definition : TournamentDefinitions(call.data)) {
        if (definition.isLive) list.push_back(DescribeLiveInstance(call, RunningLiveInstance(call, definition)));
    }
    for (const Entry& entry : CurrentEntries(call.player)) {
        if (entry.instance.definition.isLive && entry.IsOwedAReward()) {
            list.push_back(DescribeLiveInstance(call, entry.instance));
        }
    }
    return list;
}

std::vector<protocol::PlayerTournament> GetPlayerTournaments(Call& call) {
    std::vector<protocol::PlayerTournament> list;
    for (const Entry& entry : CurrentEntries(call.player)) list.push_back(entry.record);
    return list;
}

/// One page of the table, best first, and the caller's entry after it when it lies outside. That entry then carries
/// its place as the game counts it: from 0 while the tournament runs, and from 1 once it is over.
std::vector<protocol::PlayerTournament> GetTournamentPlayers(Call& call, const Argument& argument) {
    using Page = protocol::TournamentInstanceArgument;
    const std::string id = argument["tournament_instance_id"].Text();
    const int start = argument["start"].IntOr(0, 0, std::numeric_limits<int>::max());
    const int count = argument["count"].IntOr(Page::LongestPage, 1, Page::LongestPage);
    const std::optional<Instance> instance = FindInstance(call, id);
    if (!instance) return {};

    std::vector<protocol::PlayerTournament> page = StandingsPage(call, *instance, start, count);
    std::optional<PlacedEntry> own = FindPlacedEntry(call.player, *instance);
    if (own && (own->place < start || own->place >= std::int64_t{start} + count)) {
        if (!instance->IsOver(call)) own->record.position = static_cast<int>(own->place);
        page.push_back(std::move(own->record));
    }
    return page;
}

const ServerFunction getServerTime{protocol::functions::GetServerTime, GetServerTime, "false", Access::Read};
const ServerFunction getTournaments{protocol::functions::GetTournaments, GetTournaments, Access::Read};
const ServerFunction getTournamentInstances{protocol::functions::GetTournamentInstances, GetTournamentInstances};
const ServerFunction getPlayerTournamentInstances{protocol::functions::GetPlayerTournamentInstances,
                                                  GetPlayerTournamentInstances};
const ServerFunction getPlayerTournaments{protocol::functions::GetPlayerTournaments, GetPlayerTournaments};
const ServerFunction getTournamentPlayers{
    protocol::functions::GetTournamentPlayers, GetTournamentPlayers,
    R"({"tournament_instance_id": "000000000000000000000001", "start": 0, "count": 10})", Access::Read};

} // namespace

} // namespace nd::service
