#include "service/frame/server_function.h"
#include "service/functions/tournaments/entries.h"

namespace nd::service {

namespace {

/// The game sends `false`, which means nothing.
Json GetServerTime(Call& call, const Argument& argument) {
    (void)argument.BoolOr(false);
    return call.now;
}

/// The kinds of ticket tournament.
Json GetTournaments(Call& call) {
    Json list = Json::Array();
    for (const TournamentDefinition& definition : TournamentDefinitions(call.data)) {
        if (definition.isLive) continue;
        protocol::TicketTournament tournament{definition.terms};
        tournament._id.oid = definition.id;
        tournament.name = definition.name;
        tournament.player_limit = definition.playerLimit;
        tournament.play_count = definition.plays;
        tournament.duration = definition.hours;
        list.Add(ToJson(tournament));
    }
    return list;
}

/// Only the ticket instances that the player is in: the game sells no ticket while it sees one running.
Json GetTournamentInstances(Call& call) {
    Json list = Json::Array();
    for (const Entry& entry : CurrentEntries(call.player)) {
        if (!entry.instance.definition.isLive) list.Add(ToJson(DescribeInstance(call, entry.instance)));
    }
    return list;
}

/// The live instances that are running, then those that owe the player a reward.
Json GetPlayerTournamentInstances(Call& call) {
    Json list = Json::Array();
    for (const TournamentDefinition& definition : TournamentDefinitions(call.data)) {
        if (definition.isLive) list.Add(ToJson(DescribeLiveInstance(call, RunningLiveInstance(call, definition))));
    }
    for (const Entry& entry : CurrentEntries(call.player)) {
        if (entry.instance.definition.isLive && entry.IsOwedAReward()) {
            list.Add(ToJson(DescribeLiveInstance(call, entry.instance)));
        }
    }
    return list;
}

Json GetPlayerTournaments(Call& call) {
    Json list = Json::Array();
    for (const Entry& entry : CurrentEntries(call.player)) list.Add(ToJson(entry.record));
    return list;
}

Json GetTournamentPlayers(Call& call, const Argument& argument) {
    const std::optional<Instance> instance = FindInstance(call, argument["tournament_instance_id"].Text());
    return instance ? ToJson(Standings(call, *instance)) : Json::Array();
}

const ServerFunction getServerTime{protocol::functions::GetServerTime, GetServerTime, "false"};
const ServerFunction getTournaments{protocol::functions::GetTournaments, GetTournaments};
const ServerFunction getTournamentInstances{protocol::functions::GetTournamentInstances, GetTournamentInstances};
const ServerFunction getPlayerTournamentInstances{protocol::functions::GetPlayerTournamentInstances,
                                                  GetPlayerTournamentInstances};
const ServerFunction getPlayerTournaments{protocol::functions::GetPlayerTournaments, GetPlayerTournaments};
const ServerFunction getTournamentPlayers{protocol::functions::GetTournamentPlayers, GetTournamentPlayers,
                                          R"({"tournament_instance_id": "000000000000000000000001"})"};

} // namespace

} // namespace nd::service
