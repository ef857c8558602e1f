#pragma once

#include "game/competitions/tournaments/tournament_manager.h"

namespace nd {
class ScrollView;
}

namespace QovGameLogic {

class TournamentRanking;
class TournamentUI;

/// The panel that shows one live tournament and its ranking.
class TournamentRankingController : public Component {
public:
    using Model = Tournament::TournamentModel;

    /// `callback` claims the reward.
    void Show(const Model& tournament, std::function<void(const Model&)> callback);
    void Hide();
    /// Offers the reward, if the panel shows this tournament.
    void UpdateToClaim(const Model& tournamentModel);

    /// Made-up entries, for trying out the panel.
    [[nodiscard]] static Tournament::TournamentManager::Entries FakeRanking();

    Ref<TournamentUI> m_tournamentUI;
    Ref<ScrollView> grid;

private:
    void Fill(const Tournament::TournamentManager::Entries& entries);
    Routine ScrollToPlayer();
    [[nodiscard]] TournamentRanking* OwnRow() const;

    Model m_tournament;
    std::function<void(const Model&)> m_callback;
    std::vector<Ref<TournamentRanking>> m_rankingList;
};

} // namespace QovGameLogic
