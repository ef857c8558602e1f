/*
 * Builds the cups' screen and hands its nodes to TournamentController: a page with header and
 * list, a ranking panel that starts hidden, and a starting point for the prize particles. The
 * builder is registered under the controller's scene name. The list is left empty here, for the
 * controller to fill with cards once its data has loaded.
 */
#include "game/competitions/tournaments/tournament_controller.h"
#include "game/competitions/tournaments/tournament_ranking_controller.h"
#include "game/competitions/tournaments/tournament_ui.h"
#include "game/competitions/widgets/fits_its_rows.h"
#include "game/competitions/widgets/player_rows.h"
#include "game/data/game_settings.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic::Tournament {

namespace {

constexpr float StatusBarHeight = 140;

// Builds the panel with its controller, and wires the back button to Hide. The panel fills the
// whole screen, unlike the page, which starts 140 below the top.
TournamentRankingController& BuildRankingPanel(Node& screen) {
    Node& panel = screen.AddChild("RankingPanel", Place::Fill());
    auto& ranking = panel.Add<TournamentRankingController>();
    kit::Scenery(panel, kit::Backdrop::Menu);
    AddBackKey(*kit::Header(panel, {.key = "TournamentRanking",
                                    .backName = "RankingBackButton",
                                    .onBack = Bind(ranking, &TournamentRankingController::Hide)})
                    .back);
    // The table takes what the cup's card leaves of the height.
    Node& column = kit::Column(panel, {.name = "Column",
                                       .place = Place::Fill(kit::Margin, kit::HeaderHeight, kit::Margin, kit::Margin),
                                       .spacing = kit::Gap + 8});
    ranking.m_tournamentUI = TournamentUI::Create(column, kit::FullWidth(column, TournamentUI::Height), false);
    ranking.grid = BuildTable(column, "Ranking", kit::FullWidth(column, 0), {.wholeRows = true}).view;
    // The table is laid out with no height of its own and gets it by being flexible. The result of
    // FindChild is dereferenced, so the name must match the node that BuildTable makes for
    // "Ranking".
    kit::Flexible(*column.FindChild("RankingRoom"));
    kit::Enter(panel, kit::Entrance::Slide);
    // Inactive from the start, so the list is what the player sees first.
    panel.SetActive(false);
    return ranking;
}

void BuildEventsScene(Scene& scene) {
    Node& screen = kit::Screen(scene);
    auto& controller = screen.Add<TournamentController>();

    Node& page = screen.AddChild("Page", Place::Fill(0, StatusBarHeight, 0, 0));
    auto header = kit::Header(page, {.key = "CupTitle", .onBack = TournamentController::BackToMenu});
    AddBackKey(*header.back);
    kit::Amount(header.trailing, {.name = "Reputation",
                                  .sprite = kit::StarSprite(),
                                  .text = LocalizedDigits(GameSettings::user ? GameSettings::user->Reputation : 0),
                                  .plated = true});
    // The list keeps the look's margin above the screen's foot, and rests with its last card there whole; the cards in
    // view grow to take the room down to it (`CupCardGrowth`).
    Node& room = page.AddChild("CupsRoom", Place::Fill(28, kit::HeaderHeight - 20, 28, kit::Margin));
    const kit::ScrollParts cups = kit::ScrollList(
        room, {.place = Place::Fill(), .spacing = 34, .padding = {12, 12, 12, 60}, .showsMoreBelow = true});
    // Sits on the room, outside the scrolling view, and is given both the view and its content to
    // work on.
    auto& fit = room.Add<FitsItsRows>();
    fit.panel = cups.view.node();
    fit.content = cups.content;
    fit.wholeRows = true;
    controller.m_tournamentRoot = cups.content;

    controller.m_tournamentRanking = BuildRankingPanel(screen);
    // A node of no size: the controller uses only its position, as the start of the gem and coin
    // flights.
    controller.dropParticlesStartPosition = screen.AddChild("Particles", Place::Centre(0, 0));
}

const SceneRegistration registration{TournamentController::SceneName, BuildEventsScene};

} // namespace

} // namespace QovGameLogic::Tournament
