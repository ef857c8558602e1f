#pragma once

#include "game/competitions/rankings/ranking_item.h"
#include "game/competitions/tournaments/tournament_manager.h"

namespace QovGameLogic {

/// One row of a live tournament's ranking. The player's own offers the reward.
class TournamentRanking : public RankingItem {
public:
    using ClaimCallback = std::function<void(const Tournament::TournamentModel&)>;

    static TournamentRanking& Create(Node& list, const Tournament::PlayerTournament& entry);

    /// Offers the reward at once when the row is the player's and the tournament has finished.
    void Initialize(const Tournament::TournamentModel& tournamentModel, ClaimCallback callback);
    void ActiveClaimButton();
    void OnClaimClick();

private:
    Ref<Node> m_claimButton;
    Tournament::TournamentModel m_tournamentModel;
    ClaimCallback m_callback;
};

} // namespace QovGameLogic
