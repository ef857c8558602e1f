/*
 * Shows the best runs on three boards, one for each tab. BuildRanking makes the panels and their
 * tabs, then Start opens the initial one through ToggleScreen, which also handles later taps.
 * ToggleScreen shows the named panel and calls its loader, and the callback from BuildScreen turns
 * the reply into rows. The rows themselves serve as the record of what is loaded, so a board left
 * empty is asked for again at its next tap.
 */
#include "game/competitions/rankings/ranking_screen.h"

#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"
#include "game/competitions/rankings/own_place.h"
#include "game/competitions/social/social_network_controller.h"
#include "game/competitions/widgets/fits_its_rows.h"
#include "game/competitions/widgets/player_rows.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {

namespace {

// Each name is used both for the board and for the player's own place on it, so the two replies
// speak of the same statistic. The friends' board uses the all-time one.
constexpr const char* WeeklyStatistic = "Weekly Distance";
constexpr const char* AllTimeStatistic = "All-Time Distance";
constexpr std::array Laurels{"🥇", "🥈", "🥉"};

void AddRankingBlock(Node& container, const LeaderboardEntry& entry) {
    const TableRowParts row = BuildTableRow(container);
    row.position.SetText(LocalizedPlace(entry.Position + 1));
    ShowName(row.name, entry.DisplayName);
    row.level.SetText(LevelLabel(entry.Profile));
    row.score.SetText(LocalizedDigits(entry.StatValue));
    ShowFace(row.avatar, entry.Profile.AvatarUrl, entry.Profile.Look);
    if (entry.BackendId == BackendController::BackendId) Highlight(row.plate, row.avatar);
    // Positions 0 to 2 index the three laurels. Position 3 and beyond, or a negative one, leaves
    // here before the array is read.
    if (entry.Position < 0 || entry.Position >= std::ssize(Laurels)) return;

    Image& laurel = kit::Icon(
        row.root, {.name = "Laurel", .place = Place::BottomLeft(180, 4, 58, 58), .emoji = Laurels[entry.Position]});
    kit::Enter(laurel.node(), kit::Entrance::Fade);
}

void BuildRanking(Scene& scene) {
    Node& screen = kit::Screen(scene, {.order = kit::Order::Overlay});
    auto& ranking = screen.Add<RankingScreen>();
    AddBackKey(*kit::Header(screen, {.key = "RankingBestRuns",
                                     .backName = "BestRunsBackButton",
                                     .onBack = RankingScreen::CloseRankingScreen})
                    .back);

    kit::TabsDesc tabs{.place = Place::TopBand(kit::HeaderHeight, 100, kit::Margin)};
    // Each call adds one tab and one panel together, so a number means the same in `tabs` and in
    // `screens`; ToggleScreen relies on that to select the tab of the panel it shows.
    const auto addTab = [&](const char* panel, const char* button, const char* key) -> Node& {
        // Capturing the bare pointer is enough, as the panel names passed below are constants that
        // last as long as the program.
        const Action toggle = Guard(&ranking, [&ranking, panel] { ranking.ToggleScreen(panel); });
        tabs.tabs.push_back({.name = button, .key = key, .onClick = toggle});
        const auto table =
            BuildTable(screen, panel, Place::Fill(kit::Margin, kit::HeaderHeight + 124, kit::Margin, kit::Margin),
                       {.wholeRows = true});
        Node& board = *table.view.node().Parent();
        ranking.screens.emplace_back(&board);
        // The rows that the board shows whole stand apart down to its foot, on every shape as on the ranks' boards,
        // rather than end over a band of nearly a row above the screen's foot.
        auto& fit = *board.Parent()->Get<FitsItsRows>();
        fit.widestGap = WidestBoardGap;
        fit.widensOnEveryShape = true;
        return table.content;
    };
    ranking.weeklyScrollView = addTab(RankingScreen::Weekly, "weekly", "RankingWeekly");
    ranking.allScrollView = addTab(RankingScreen::AllTime, "allplayers", "RankingAllTime");
    ranking.socialNetworkScrollView = addTab(RankingScreen::Friends, "socialNetwork", "FriendsTitle");
    // Comes after the three addTab calls, since the bar is built from the descriptions they
    // collect.
    ranking.tabs = kit::Tabs(screen, tabs);
}

const SceneRegistration registration{RankingScreen::SceneName, BuildRanking};

} // namespace

void RankingScreen::Show() {
    if (!Scenes::IsPresent(SceneName)) Scenes::LoadAdditive(SceneName);
}

void RankingScreen::CloseRankingScreen() {
    Scenes::Unload(SceneName);
}

void RankingScreen::Start() {
    // An empty name opens no panel and loads nothing.
    if (!initialScreen.empty()) ToggleScreen(initialScreen);
}

// Panels are matched by node name. A name that fits none of them hides all three and starts no
// request.
void RankingScreen::ToggleScreen(const std::string& screen) {
    for (int tab = 0; tab < std::ssize(screens); ++tab) {
        screens[tab]->SetActive(screens[tab]->name == screen);
        if (screens[tab]->IsActive()) tabs->Select(tab, Notify::No);
    }
    if (screen == Weekly) LoadWeekly();
    if (screen == AllTime) LoadAll();
    if (screen == Friends) LoadSocialNetwork();
}

void RankingScreen::LoadWeekly() {
    // While a request is under way the container is still empty, so another tap sends a second
    // one. A failed request leaves it empty too, which lets the next tap try again.
    if (!weeklyScrollView->Children().empty()) return;
    NetworkManager::instance()->GetLeaderBoard(WeeklyStatistic, BuildScreen(*weeklyScrollView, WeeklyStatistic));
}

void RankingScreen::LoadAll() {
    if (!allScrollView->Children().empty()) return;
    NetworkManager::instance()->GetLeaderBoard(AllTimeStatistic, BuildScreen(*allScrollView, AllTimeStatistic));
}

void RankingScreen::LoadSocialNetwork() {
    // The board is asked for even before the login is answered, and the answer calls this method
    // again to fetch it anew.
    if (!SocialNetworkController::IsLoggedIn()) {
        SocialNetworkController::SocialLogin(Guard(this, [this](bool) { LoadSocialNetwork(); }));
    }
    // A list from before the login may hold the player alone.
    if (socialNetworkScrollView->Children().size() > 1) return;
    // No statistic goes to BuildScreen here, so this board ends with the rows of the reply and no
    // own place is looked up.
    BackendController::GetFriendsLeaderboard(AllTimeStatistic, BuildScreen(*socialNetworkScrollView));
}

std::function<void(const RankingScreen::Entries&, bool)> RankingScreen::BuildScreen(Node& container,
                                                                                    std::string ownPlaceStatistic) {
    // Tied to the container rather than to the screen, because the rows are added to it.
    return Guard(&container, [&container, ownPlaceStatistic](const Entries& entries, bool error) {
        if (error) return Log::Info("[Social Ranking List]: Error Loading Friends List");
        if (entries.empty()) return Log::Info("[Social Ranking List]: No Data to Load Friends List");
        // Cleared only once there are new rows to show: the failed and empty replies have returned
        // above and leave the old rows standing. For friends, this removes the list from before
        // the login.
        container.DestroyChildren();
        for (const LeaderboardEntry& entry : entries) AddRankingBlock(container, entry);
        if (ownPlaceStatistic.empty()) return;
        // The container is the owner here as well, so a place that arrives after it is destroyed
        // adds no row. There is no `done`, as this screen doesn't scroll to the player.
        AddOwnPlaceBelow(entries, ownPlaceStatistic, container,
                         [&container](const LeaderboardEntry& own) { AddRankingBlock(container, own); });
    });
}

} // namespace QovGameLogic
