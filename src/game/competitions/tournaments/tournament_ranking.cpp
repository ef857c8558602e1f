/*
 * Builds a row of the ranking from a player's entry and, on the player's own row, adds a claim
 * button that starts hidden. Create comes first, then Initialize, which stores the tournament and
 * the callback that a click hands it to. The button appears either there, for a finished
 * tournament, or later through ActiveClaimButton.
 */
#include "game/competitions/tournaments/tournament_ranking.h"

#include "game/backend/backend_controller.h"
#include "game/kit/kit.h"

namespace QovGameLogic {

namespace {

// The button ends at 20 + 210 = 230 from the right, the score starts at 250, and `NameEnd` comes
// to 390.
constexpr float ClaimWidth = 210;
/// Beside the claim button: the score, and left of it the name and the level.
constexpr float ScoreWidth = 130, NameEnd = ClaimWidth + 40 + ScoreWidth + 10;

LeaderboardEntry ToLeaderboardEntry(const Tournament::PlayerTournament& entry) {
    // The first score is the one shown, as it is the one that the table is sorted by.
    return {.BackendId = entry.player_id,
            .DisplayName = entry.player_name,
            .Position = entry.position,
            .StatValue = entry.scores.empty() ? 0 : entry.scores[0],
            .Profile = {.AvatarUrl = entry.avatar_url, .Statistics = {{"Level", entry.level}}, .Look = entry.look}};
}

} // namespace

TournamentRanking& TournamentRanking::Create(Node& list, const Tournament::PlayerTournament& entry) {
    // The cast holds because the lambda adds a TournamentRanking, though Build hands it back as
    // its base.
    auto& row = static_cast<TournamentRanking&>(
        Build(list, [](Node& root) -> RankingItem& { return root.Add<TournamentRanking>(); }));
    row.RankingItem::Initialize(ToLeaderboardEntry(entry), entry.player_id == BackendController::BackendId);
    // Other players' rows keep an empty `m_claimButton`, which ActiveClaimButton checks for.
    if (!row.IsPlayer) return row;

    row.m_claimButton = kit::Button(row.node(), {.name = "ClaimButton",
                                                 .place = Place::Right(20, ClaimWidth, 96),
                                                 .key = "TournamentClaim",
                                                 .onClick = Bind(&row, &TournamentRanking::OnClaimClick)})
                            .node();
    kit::Pulse(*row.m_claimButton);
    row.m_claimButton->SetActive(false);
    return row;
}

void TournamentRanking::Initialize(const Tournament::TournamentModel& tournamentModel, ClaimCallback callback) {
    m_tournamentModel = tournamentModel;
    // Stored before the button can show, so that a click finds the callback.
    m_callback = std::move(callback);
    if (IsPlayer && tournamentModel.IsFinished()) ActiveClaimButton();
}

void TournamentRanking::ActiveClaimButton() {
    if (!m_claimButton) return;
    m_claimButton->SetActive(true);
    // The score, name and level move left to clear the button; until then they keep the places of
    // an ordinary row.
    m_playerScore->node().SetPlacement(Place::Right(ClaimWidth + 40, ScoreWidth, 84));
    m_playerName->node().SetPlacement(Place::Fill(242, 18, NameEnd, 52));
    m_playerLevel->node().SetPlacement(Place::Fill(242, 74, NameEnd, 16));
}

void TournamentRanking::OnClaimClick() {
    if (m_callback) m_callback(m_tournamentModel);
}

} // namespace QovGameLogic
