/*
 * Fills the panel of one tournament: its card on top, and below it the rows of its players, which
 * arrive with a later reply. Show stores the tournament and the callback, empties the table and
 * sends the request; Fill then builds the rows and starts the scroll to the player's own. The
 * profile view is hidden for as long as the panel is open, so Show and Hide belong together.
 */
#include "game/competitions/tournaments/tournament_ranking_controller.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "game/backend/backend_controller.h"
#include "game/competitions/tournaments/tournament_ranking.h"
#include "game/competitions/tournaments/tournament_ui.h"
#include "game/competitions/widgets/player_rows.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {

using Entries = Tournament::TournamentManager::Entries;

void TournamentRankingController::Show(const Model& tournament, std::function<void(const Model&)> callback) {
    ProfileView::ToggleVisible(false);
    // Set before the request, since Fill reads the tournament to number the rows and to offer the
    // reward.
    m_tournament = tournament;
    m_callback = std::move(callback);
    // The references go together with the nodes, or OwnRow would search the rows of the tournament
    // shown before.
    m_rankingList.clear();
    grid->content->DestroyChildren();
    node().SetActive(true);
    Tournament::TournamentManager::GetTournamentPlayers(tournament._id.oid,
                                                        Bind(this, &TournamentRankingController::Fill));
    // The card gets no callbacks here: a tap on it does nothing, and the end of its countdown is
    // not reported.
    m_tournamentUI->Initialize(tournament, Enums::TournamentUITypes::Ranking, {}, {});
}

void TournamentRankingController::Hide() {
    node().SetActive(false);
    ProfileView::ToggleVisible(true);
}

void TournamentRankingController::UpdateToClaim(const Model& tournamentModel) {
    // A countdown on the list may end while the panel shows another tournament, whose row must not
    // offer a reward.
    if (tournamentModel._id != m_tournament._id) return;
    if (TournamentRanking* own = OwnRow()) own->ActiveClaimButton();
}

TournamentRanking* TournamentRankingController::OwnRow() const {
    for (const Ref<TournamentRanking>& row : m_rankingList) {
        if (row && row->IsPlayer) return row.Get();
    }
    return nullptr;
}

// Builds 50 entries, "a0" to "a49", with random scores, and gives "a20" the player's id. They are
// unsorted; ListRanking orders them.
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
    // Reads `m_callback` at the click, not when the rows are built.
    const auto claim = Guard(this, [this](const Model& tournament) { m_callback(tournament); });
    for (const auto& entry :
         Tournament::ListRanking(entries, m_tournament.IsFinished(), BackendController::BackendId)) {
        TournamentRanking& row = TournamentRanking::Create(*grid->content, entry);
        row.Initialize(m_tournament, claim);
        m_rankingList.emplace_back(row);
    }
    // The reply can arrive after Hide, when there is nothing to scroll.
    if (node().IsActive()) StartRoutine(ScrollToPlayer());
}

Routine TournamentRankingController::ScrollToPlayer() {
    // The rows have no place before the next layout.
    co_await NextFrame();
    const TournamentRanking* const own = OwnRow();
    // How far the content can scroll. At zero or less all rows fit, and the table stays at its
    // top, which is position 1.
    const float range = grid->content->Size().y - grid->node().Size().y;
    if (!own || range <= 0) {
        grid->SetVerticalPosition(1);
        co_return;
    }
    // The player's row as near the middle as whole rows allow: the table shows whole rows from its top, and so it
    // does at any whole number of rows down.
    grid->SetVerticalPosition(1);
    const std::vector<Node*> rows = grid->content->Children();
    const Bounds2 view = grid->node().WorldBounds();
    // Counts the rows that are wholly in view, with a slack of 1 at either edge for rounding. This
    // only works with the table at its top, where the first rows are the visible ones.
    const auto whole = std::count_if(rows.begin(), rows.end(), [&view](const Node* row) {
        return row->WorldBounds().min.y >= view.min.y - 1 && row->WorldBounds().max.y <= view.max.y + 1;
    });
    const auto row = std::find(rows.begin(), rows.end(), &own->node()) - rows.begin();
    // With 5 whole rows, row 7 scrolls 7 - 2 = 5 rows down and so lands third. Row 1 would give
    // -1, which is raised to 0.
    const float offset = static_cast<float>(std::max<std::ptrdiff_t>(row - (whole - 1) / 2, 0)) * TableRowPitch;
    // Positions run from 1 at the top to 0 at the bottom: an offset of 600 in a range of 800 gives
    // 0.25. The cap stops the last rows from scrolling past the end.
    grid->SetVerticalPosition(1 - std::min(offset / range, 1.0f));
}

} // namespace QovGameLogic
