/*
 * Sends the requests of the live tournaments to the backend, each as one named function with its
 * arguments, and hands the reply to the caller's callback. Only the two list requests take a
 * failure action. The usual path runs from the lists through a subscription to a score, which is
 * filed under the id of the player's entry and not under that of the tournament.
 */
#include "game/competitions/tournaments/tournament_manager.h"

#include "game/backend/backend_controller.h"
#include "game/competitions/widgets/ask_function.h"

namespace QovGameLogic::Tournament {

namespace functions = protocol::functions;

void TournamentManager::GetTournamentInstances(Callback<Tournaments> callback, Action onFailure) {
    AskFunction(functions::GetPlayerTournamentInstances, {}, std::move(callback), std::move(onFailure));
}

void TournamentManager::GetPlayerTournaments(Callback<Entries> callback, Action onFailure) {
    AskFunction(functions::GetPlayerTournaments, {}, std::move(callback), std::move(onFailure));
}

// Each call takes a new charge key, so two calls never go out as the same charge from here.
void TournamentManager::TournamentSubscription(const std::string& tournamentId,
                                               Callback<TournamentSubscriptionResult> callback) {
    // A live tournament answers how the entry went; any other answer is not one.
    const auto read = [callback = std::move(callback)](const protocol::TournamentEntryReply& reply) {
        // Without `live` the callback does not run, so a caller must not count on an answer to
        // every subscription.
        if (reply.live) Answer(callback, *reply.live);
    };
    AskFunction<protocol::TournamentEntryReply>(
        functions::TournamentSubscription,
        {.tournament_id = tournamentId, .chargeKey = BackendController::NewChargeKey()}, read);
}

void TournamentManager::GetTournamentPlayers(const std::string& instanceId, Callback<Entries> callback) {
    AskFunction(functions::GetTournamentPlayers, {.tournament_instance_id = instanceId}, std::move(callback));
}

// Takes the `_id` of the player's entry, as the score request does; the instance id belongs to the
// request for the players.
void TournamentManager::ClaimTournamentReward(const std::string& playerTournamentId, Callback<Reward> callback) {
    AskFunction(functions::ClaimTournamentReward, {.player_tournament_id = playerTournamentId}, std::move(callback));
}

void TournamentManager::AddPlayerTournamentScore(int score, const std::string& playerTournamentId,
                                                 Callback<std::string> callback) {
    AskFunction(functions::AddPlayerTournamentScore, {.score = score, .player_tournament_id = playerTournamentId},
                std::move(callback));
}

void TournamentManager::AddPlayerTournamentScore(int score, Callback<std::string> callback) {
    // Both pointers are needed: the entry's id goes into the request. When either is null the
    // callback does not run either, so nothing may wait for it.
    if (!RunningTournament || !RunningPlayerTournament) return;
    AddPlayerTournamentScore(score, RunningPlayerTournament->_id.oid, std::move(callback));
}

} // namespace QovGameLogic::Tournament
