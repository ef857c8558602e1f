#pragma once

#include "game/competitions/rankings/ranking_item.h"
#include "game/competitions/tournaments/tournament_manager.h"

namespace QovGameLogic {

/// One row of a live tournament's ranking. The player's own offers the reward.
class TournamentRanking : public RankingItem {
public:
    static TournamentRanking& Create(Node& list, const Tournament::PlayerTournament& entry, Action onClaim);

    void ActiveClaimButton();

private:
    Ref<Node> m_claimButton;
};

} // namespace QovGameLogic
