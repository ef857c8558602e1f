#include "game/app/edition/app_events_controller.h"
#include "game/competitions/rankings/app_ranking.h"
#include "game/competitions/rankings/ranking_screen.h"
#include "game/competitions/widgets/fits_its_rows.h"
#include "game/competitions/widgets/hangs_over_foot.h"
#include "game/competitions/widgets/player_rows.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/menu/menu_navigation.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {

namespace {

constexpr float TabsHeight = 100;
constexpr float PlaceHeight = 96;
constexpr float BoardTop = kit::HeaderHeight + TabsHeight + kit::Gap;

Node& BuildComingSoon(Node& screen, const Placement& place) {
    Node& panel = kit::Panel(screen, {.name = "ComingSoon", .place = place, .rays = true});
    kit::Bob(kit::Icon(panel, {.place = Place::Centre(0, -160, 280, 280), .emoji = "🏆"}).node());
    kit::Title(panel, {.place = Place::Centre(0, 70, 860, 110), .key = "RankingComingSoon"});
    kit::Body(panel, {.place = Place::Centre(0, 200, 760, 130), .key = "RankingComingSoonText", .color = kit::Mute});
    return panel;
}

void BuildTabs(Node& screen, AppRanking& ranking, float bottom) {
    constexpr std::array Names{"Score", "Victories", "Trophies", "Champions"};
    const Placement place = Place::Fill(kit::Margin, BoardTop, kit::Margin, bottom);
    kit::TabsDesc tabs{.place = Place::TopBand(kit::HeaderHeight, TabsHeight, kit::Margin)};
    for (int tab = 0; tab < AppRanking::TabCount; ++tab) {
        tabs.tabs.push_back({.name = Format("{}Tab", Names[tab]),
                             .key = Format("Ranking{}", Names[tab]),
                             .onClick = Guard(&ranking, [&ranking, tab] { ranking.OnRankingClick(tab); })});
        AppRanking::Board& board = ranking.boards[tab];
        if (tab == static_cast<int>(AppRanking::RankingStyle::Trophies)) {
            board.panel = BuildComingSoon(screen, place);
        } else {
            board.scroll = BuildTable(screen, Format("{}Board", Names[tab]), place,
                                      {.footRoom = PlaceHeight / 2, .wholeRows = true})
                               .view;
            board.panel = board.scroll->node().Parent();
            // The board stands a row high while it is empty, so the spinner fits it.
            board.loading = kit::Spinner(*board.panel, {.name = "BoardLoading", .place = Place::Centre(96, 96)}).node();
            board.loading->SetActive(false);
            board.failed = kit::Caption(*board.panel, {.name = "BoardFailed",
                                                       .place = Place::Fill(kit::Margin, 12, kit::Margin, 12),
                                                       .key = "ConnectionErrorTitle",
                                                       .color = kit::Mute})
                               .node();
            board.failed->SetActive(false);
        }
    }
    ranking.m_buttons = kit::Tabs(screen, tabs);
}

/// It lies over the foot of the board that is shown, which rests on its last whole row.
Text& BuildYourPlace(Node& screen, float bottom) {
    Node& pill = screen.AddChild("YourPlace", Place::Bottom(bottom - PlaceHeight / 2, 440, PlaceHeight));
    pill.Add<HangsOverFoot>();
    pill.Add<Shape>(kit::Inked(kit::ColorsOf(kit::Tone::Secondary).Face(), kit::RowRadius, kit::Lean));
    kit::Heading(pill, {.place = Place::Fill(36, 10, 130, 10), .key = "RankingYourPlace", .size = 38});
    pill.SetActive(false);
    return kit::Number(pill, {.name = "Place", .place = Place::Right(24, 100, 80), .size = 68, .color = kit::Volt});
}

void BuildRankingScreen(Scene& scene) {
    Node& screen = kit::Screen(scene, {.order = kit::Order::Overlay});
    auto& ranking = screen.Add<AppRanking>();
    auto header =
        kit::Header(screen, {.key = "RankingTitle", .backName = "RanksBackButton", .onBack = AppRanking::Close});
    AddBackKey(*header.back);
    if (!AppEventsController::SpectacleMode()) {
        kit::SecondaryButton(header.trailing, {.name = "BestRunsButton",
                                               .place = Place::Size(360, 96),
                                               .key = "RankingBestRuns",
                                               .icon = "star",
                                               .onClick = RankingScreen::Show});
    }

    const bool overMenu = Scenes::IsLoaded(AppMainMenu::SceneName);
    const float bottom = (overMenu ? kit::NavigationHeight : 0) + PlaceHeight;
    BuildTabs(screen, ranking, bottom);
    ranking.m_yourPlaceText = BuildYourPlace(screen, bottom);
    // A player with no place leaves the boards' feet nothing to keep room for, and the boards may run on down to the
    // look's margin above what follows them.
    for (const AppRanking::Board& board : ranking.boards) {
        if (!board.scroll) continue;
        auto& fit = *board.panel->Parent()->Get<FitsItsRows>();
        fit.hanging = ranking.m_yourPlaceText->node().Parent();
        fit.freedBelow = PlaceHeight - kit::Margin;
        // The rows that the board shows whole stand apart down to its foot, on a tablet as on a tall phone, rather
        // than end over a band of nearly a row above the menu's bar.
        fit.widestGap = WidestBoardGap;
        fit.widensOnEveryShape = true;
    }
    if (overMenu) BuildMenuNavigation(screen, MenuTab::Ranks, AppRanking::Close);
}

const SceneRegistration registration{AppRanking::SceneName, BuildRankingScreen};

} // namespace

} // namespace QovGameLogic
