#include "service/frame/server_function.h"

namespace nd::service {

namespace {

// PENDING: nothing enters a player into a tournament yet.
Json GetPlayerTournaments(Call& call) {
    Json entries = Json::Array();
    for (Document& entry : call.Documents("tournamentEntries").OwnedBy(call.player.Id())) entries.Add(entry.body);
    return entries;
}

const ServerFunction getPlayerTournaments{"GetPlayerTournaments", GetPlayerTournaments};

} // namespace
} // namespace nd::service
