#pragma once

#include "game/prelude.h"

#include "game/data/actor_list.h"
#include "protocol/paid.h"
#include "protocol/tournaments.h"

namespace QovGameLogic::Tournament {

using protocol::PlayerTournament;
using protocol::TournamentRewardModel;
using protocol::TournamentSubscriptionResult;
using TournamentModel = protocol::LiveTournament;

/// The client of the live tournaments. Each request blocks input, and calls back only with a reply that it can read;
/// otherwise it runs `onFailure`.
class TournamentManager {
public:
    template <class Reply>
    using Callback = std::function<void(const Reply&)>;
    using Tournaments = std::vector<TournamentModel>;
    using Entries = std::vector<PlayerTournament>;
    using Reward = protocol::Paid<TournamentRewardModel>;

    /// The tournament whose match is being played, until its screen opens again; and the player's entry in it.
    static inline std::shared_ptr<TournamentModel> RunningTournament;
    static inline const StartState RunningTournamentAtStart{RunningTournament};
    static inline std::shared_ptr<PlayerTournament> RunningPlayerTournament;
    static inline const StartState RunningPlayerTournamentAtStart{RunningPlayerTournament};

    static void GetTournamentInstances(Callback<Tournaments> callback, Action onFailure = {});
    static void GetPlayerTournaments(Callback<Entries> callback, Action onFailure = {});
    /// Takes the id of the definition.
    static void TournamentSubscription(const std::string& tournamentId,
                                       Callback<TournamentSubscriptionResult> callback);
    static void GetTournamentPlayers(const std::string& instanceId, Callback<Entries> callback);
    static void ClaimTournamentReward(const std::string& playerTournamentId, Callback<Reward> callback);
    static void AddPlayerTournamentScore(int score, const std::string& playerTournamentId,
                                         Callback<std::string> callback);
    /// For the running tournament. Without one nothing is sent.
    static void AddPlayerTournamentScore(int score, Callback<std::string> callback);
};

} // namespace QovGameLogic::Tournament
