#include "game/competitions/tournaments/tournament_ranking_controller.h"

#include "engine/ui/scroll_view.h"
#include "game/backend/backend_controller.h"
#include "game/competitions/tournaments/tournament_ranking.h"
#include "game/competitions/tournaments/tournament_ui.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {

using Entries = Tournament::TournamentManager::Entries;

void TournamentRankingController::Show(const Model& tournament, std::function<void(const Model&)> callback) {
    ProfileView::ToggleVisible(false);
    m_tournament = tournament;
    m_callback = std::move(callback);
    grid->content->DestroyChildren();
    node().SetActive(true);
    Tournament::TournamentManager::GetTournamentPlayers(tournament._id.oid,
                                                        Bind(this, &TournamentRankingController::Fill));
    m_tournamentUI->Initialize(tournament, Enums::TournamentUITypes::Ranking, {}, {});
}

void TournamentRankingController::Hide() {
    node().SetActive(false);
    ProfileView::ToggleVisible(true);
}

void TournamentRankingController::UpdateToClaim(const Model& tournamentModel) {
    if (m_ownRow && tournamentModel._id == m_tournament._id) m_ownRow->ActiveClaimButton();
}

Entries TournamentRankingController::FakeRanking() {
    constexpr int Count = 50, PlayersIndex = 20, ScoreLimit = 999;
    Entries entries;
    for (int index = 0; index < Count; ++index) {
        entries.push_back({.player_name = Format("a{}", index), .scores = {Random::Shared().Range(0, ScoreLimit)}});
    }
    entries[PlayersIndex].player_id = BackendController::BackendId;
    return entries;
}

void TournamentRankingController::Fill(const Entries& entries) {
    const Action claim = Guard(this, [this] { m_callback(m_tournament); });
    for (const auto& entry :
         Tournament::ListRanking(entries, m_tournament.IsFinished(), BackendController::BackendId)) {
        TournamentRanking& row = TournamentRanking::Create(*grid->content, entry, claim);
        if (row.IsPlayer) m_ownRow = row;
    }
    if (m_tournament.IsFinished()) UpdateToClaim(m_tournament);
    if (node().IsActive()) StartRoutine(ScrollToPlayer());
}

Routine TournamentRankingController::ScrollToPlayer() {
    // The rows have no place before the next layout.
    co_await NextFrame();
    m_ownRow ? grid->ScrollTo(m_ownRow->node()) : grid->SetVerticalPosition(1);
}

} // namespace QovGameLogic
