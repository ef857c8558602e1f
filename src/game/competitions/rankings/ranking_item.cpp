/*
 * Makes one leaderboard row and fills it with a player's entry. Build creates the parts and keeps
 * references to them, so Initialize, which writes into those parts, has to come after Create; the
 * entry it stores is what a later tap uses to open the profile.
 */
#include "game/competitions/rankings/ranking_item.h"

#include "game/app/edition/app_events_controller.h"
#include "game/app/profile_screen/profile_manager.h"
#include "game/competitions/widgets/player_rows.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

RankingItem& RankingItem::Create(Node& list) {
    return Build(list, [](Node& row) -> RankingItem& { return row.Add<RankingItem>(); });
}

// `add` decides which class is attached to the row, so a subclass gets the same parts and tap
// handling without repeating this wiring.
RankingItem& RankingItem::Build(Node& list, RankingItem& (*add)(Node&)) {
    const TableRowParts row = BuildTableRow(list);
    RankingItem& item = add(row.root);
    item.m_bgImage = row.plate;
    item.m_playerPosition = row.position;
    item.m_firstPlace = row.crown.node();
    item.m_playerImage = row.avatar;
    item.m_playerName = row.name;
    item.m_playerLevel = row.level;
    item.m_playerScore = row.score;
    kit::Tappable(row.root, Bind(item, &RankingItem::OnPointerClick));
    return item;
}

void RankingItem::Initialize(const protocol::LeaderboardEntry& entry, bool isPlayer) {
    // Kept as a copy, since the tap comes long after the caller's list may be gone.
    m_entry = entry;
    IsPlayer = isPlayer;
    Position = entry.Position + 1;
    if (isPlayer) Highlight(*m_bgImage, *m_playerImage);

    m_playerPosition->SetText(LocalizedDigits(Position));
    // The crown stands in for the number of the first place: an entry with Position 0 becomes 1
    // and shows the crown, one with Position 1 becomes 2 and shows its digits.
    m_playerPosition->node().SetActive(Position != 1);
    m_firstPlace->SetActive(Position == 1);
    ShowName(*m_playerName, entry.DisplayName);
    m_playerScore->SetText(LocalizedDigits(entry.StatValue));
    m_playerLevel->SetText(LevelLabel(entry.Profile));
    ShowFace(*m_playerImage, entry.Profile.AvatarUrl, entry.Profile.Look);
}

void RankingItem::OnPointerClick() {
    // In this mode a row still takes the tap but opens no profile.
    if (AppEventsController::SpectacleMode()) return;
    ProfileManager::ShowProfile(
        {.Name = m_entry.DisplayName, .Avatar = m_entry.Profile.AvatarUrl, .Look = m_entry.Profile.Look},
        m_entry.BackendId);
}

} // namespace QovGameLogic
