/*
 * Opens the leaderboards and fills each tab from the service. The two Show calls leave the wanted
 * tab in static fields, which Start reads once the scene is there and OnDestroy resets.
 * OnRankingClick brings one board to the front and asks for its rows; the reply goes through
 * BuildRows and AddOwnPlaceBelow to ShowPlayer, which refreshes the player's place and scrolls to
 * their row. A reply keeps its own tab number, since another tab may be in front when it comes.
 */
#include "game/competitions/rankings/app_ranking.h"

#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/connection_alert.h"
#include "game/backend/network_manager.h"
#include "game/competitions/rankings/own_place.h"
#include "game/competitions/rankings/ranking_item.h"
#include "game/competitions/widgets/hangs_over_foot.h"
#include "game/competitions/widgets/player_rows.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

namespace {

bool RequireConnection() {
    const bool connected = NetworkManager::instance()->IsConnected();
    if (!connected) ConnectionAlert::Show({});
    return connected;
}

// The trophies' tab would fall to the default as well, but its board has no scroll view, so
// OnRankingClick returns before it asks for a statistic.
std::string StatisticOf(int tab) {
    switch (static_cast<AppRanking::RankingStyle>(tab)) {
        case AppRanking::RankingStyle::Score: return "TotalScore";
        case AppRanking::RankingStyle::Victory: return "TotalVictories";
        default: return AppEventsController::SpectacleMode() ? "champions_ott" : "champions";
    }
}

} // namespace

void AppRanking::Show(RankingStyle style) {
    // Checked here too, ahead of the same check in the other Show: a style stored with no screen
    // to follow would not meet the OnDestroy that resets it.
    if (!RequireConnection()) return;
    m_rankingStyle = style;
    // `Full` is -1 and opens on tab 0, while `Victory` is 1 and opens on its own tab.
    Show(std::max(static_cast<int>(style), 0));
}

void AppRanking::Show(int tab) {
    if (!RequireConnection() || Scenes::IsPresent(SceneName)) return;
    m_rankToInitialize = tab;
    Scenes::LoadAdditive(SceneName);
}

void AppRanking::Close() {
    Scenes::Unload(SceneName);
}

void AppRanking::Start() {
    if (m_rankingStyle != RankingStyle::Full) {
        for (int tab = 0; tab < TabCount; ++tab) {
            m_buttons->buttons[tab]->node().SetActive(tab == static_cast<int>(m_rankingStyle));
        }
    }
    OnRankingClick(m_rankToInitialize);
}

void AppRanking::OnDestroy() {
    // Static fields outlive the screen. Left at `Victory`, the style would hide the other three
    // tabs the next time Show is called with a plain number.
    m_rankingStyle = RankingStyle::Full;
    m_rankToInitialize = 0;
}

void AppRanking::OnRankingClick(int tab) {
    for (const Board& board : boards) board.panel->SetActive(false);
    m_buttons->Select(tab, Notify::No);
    if (!RequireConnection() || tab < 0 || tab >= TabCount) return;

    // Has to come before ShowPlace, which reads m_tab to find the board in front.
    m_tab = tab;
    ShowPlace();
    Board& board = boards[tab];
    board.panel->SetActive(true);
    if (!board.scroll) return;
    // Sets the mark and reads its old value in one step, so a second tap while the rows are on
    // their way scrolls instead of asking twice.
    if (std::exchange(board.requested, true)) {
        StartRoutine(ScrollToPlayer(tab));
        return;
    }
    board.loading->SetActive(true);
    board.failed->SetActive(false);
    NetworkManager::instance()->GetLeaderBoard(
        StatisticOf(tab), Guard(this, [this, tab](const std::vector<LeaderboardEntry>& entries, bool error) {
            Board& answered = boards[tab];
            answered.requested = !error;
            answered.loading->SetActive(false);
            // Its tab asks again when tapped.
            answered.failed->SetActive(error);
            if (!error) BuildRows(tab, entries);
        }));
}

void AppRanking::BuildRows(int tab, const std::vector<LeaderboardEntry>& entries) {
    for (const LeaderboardEntry& entry : entries) AddRow(tab, entry);
    // Counts only the first places. The player's own row, added afterwards, stays out of the
    // count, which is how ScrollToPlayer tells it from them.
    boards[tab].placesShown = static_cast<int>(entries.size());
    AddOwnPlaceBelow(
        entries, StatisticOf(tab), *this, [this, tab](const LeaderboardEntry& own) { AddRow(tab, own); },
        [this, tab] { ShowPlayer(tab); });
}

void AppRanking::AddRow(int tab, const LeaderboardEntry& entry) {
    Board& board = boards[tab];
    const bool isPlayer = entry.BackendId == BackendController::BackendId;
    RankingItem::Create(*board.scroll->content).Initialize(entry, isPlayer);
    // The service counts from 0, so an entry with Position 4 is place 5.
    if (isPlayer) board.playerPosition = entry.Position + 1;
}

void AppRanking::ShowPlayer(int tab) {
    // Reads m_tab rather than `tab`, so a late reply for a hidden board leaves the place of the
    // board in front.
    ShowPlace();
    StartRoutine(ScrollToPlayer(tab));
}

void AppRanking::ShowPlace() {
    const std::optional<int> position = boards[m_tab].playerPosition;
    m_yourPlaceText->SetText(position ? LocalizedDigits(*position) : "");
    Node& pill = *m_yourPlaceText->node().Parent();
    pill.SetActive(position.has_value());
    pill.Get<HangsOverFoot>()->over = boards[m_tab].panel;
}

namespace {

bool IsPlayersRow(const Node& row) {
    const RankingItem* item = row.Get<RankingItem>();
    return item && item->IsPlayer;
}

} // namespace

Routine AppRanking::ScrollToPlayer(int tab) {
    // The rows have no size before the next layout.
    co_await NextFrame();
    const Board& board = boards[tab];
    const float range = board.scroll->content->Size().y - board.scroll->node().Size().y;
    if (range <= 0) co_return;
    // A place below the rows comes last, under the note of it, even the one right after them: the board opens on its
    // first place, as the best runs do, rather than on the last rows, which lie above the player's.
    const std::vector<Node*>& rows = board.scroll->content->Children();
    const int row = board.playerPosition.value_or(0);
    // The tests run in this order to guard the index: with no place, `row` is 0 and `rows` is not
    // read. With 100 places shown and the player at 101, the board goes to its top.
    if (row < 1 || row > std::min<int>(board.placesShown, std::ssize(rows)) || !IsPlayersRow(*rows[row - 1])) {
        board.scroll->SetVerticalPosition(1);
        co_return;
    }
    // As far down as the rows stand, whose gaps a screen's room may have widened.
    const float offset = rows.front()->WorldBounds().max.y - rows[row - 1]->WorldBounds().max.y;
    // 1 is the top and 0 the foot. With a range of 2400 and the player's row 600 below the first,
    // this gives 1 - 0.25 = 0.75; the cap keeps the last rows from going below 0.
    board.scroll->SetVerticalPosition(1 - std::min(offset / range, 1.0f));
}

} // namespace QovGameLogic
