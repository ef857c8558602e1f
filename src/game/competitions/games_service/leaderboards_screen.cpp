/*
 * Shows the ranked rows of one leaderboard, with tabs to choose the board. Show leaves the wanted
 * id in DataController and loads the scene; BuildLeaderboards reads the id back, lays out the list
 * and the tabs, and opens the first board. Open clears the list and asks NetworkManager for the
 * entries, which Fill sorts and turns into rows. The count in m_opened ties each answer to the
 * opening that asked for it.
 */
#include "game/competitions/games_service/leaderboards_screen.h"

#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"
#include "game/competitions/games_service/service_window.h"
#include "game/competitions/rankings/own_place.h"
#include "game/competitions/widgets/fits_its_rows.h"
#include "game/data/data_controller.h"
#include "game/data/game_settings.h"
#include "game/kit/kit.h"
#include "game/ui/localization/localization_manager.h"
#include "platform/games_service/games_service.h"

namespace QovGameLogic {
namespace {

using platform::GamesLeaderboard;
using platform::GamesService;

constexpr float RowHeight = 110, TabsHeight = 96;

// Carries the id from Show to BuildLeaderboards, which runs as the scene's builder and takes no
// arguments of its own.
struct WantedBoard {
    std::string id;
};

struct Standing {
    std::string name;
    std::int64_t score = 0;
    bool own = false;
};

/// The player's, by the better of the service's score and the best that the games service knows of.
Standing Own(const std::string& board, std::int64_t score) {
    return {GameSettings::user->name, std::max(score, GamesService::BestScore(board)), true};
}

/// The first rows of a board, the player's own among them in the place that its best score gives it.
std::vector<Standing> Standings(const std::string& board, const std::vector<LeaderboardEntry>& entries) {
    std::vector<Standing> standings;
    for (const LeaderboardEntry& entry : entries) {
        const bool own = entry.BackendId == BackendController::BackendId;
        standings.push_back(own ? Own(board, entry.StatValue) : Standing{entry.DisplayName, entry.StatValue});
    }
    // The player's score may have been raised above the one the entries were ranked by, so the
    // order is made anew. Entries of 500, 400 and an own 300 with a best of 450 become 500, 450,
    // 400. Being stable, the sort leaves equal scores in the order they came.
    std::ranges::stable_sort(standings, std::greater{}, &Standing::score);
    return standings;
}

void AddRow(Node& list, int place, const Standing& standing) {
    Node& row = kit::ListRow(list, {.place = kit::FullWidth(list, RowHeight), .highlighted = standing.own}).node();
    kit::Number(row,
                {.place = Place::Left(kit::Gap, 90, RowHeight), .text = LocalizedDigits(place), .color = kit::Mute});
    kit::Label(row, {.place = Place::Left(140, 540, RowHeight), .text = standing.name, .align = TextAlign::Left});
    kit::Number(row, {.place = Place::Right(kit::Margin, 260, RowHeight),
                      .text = LocalizedDigits(standing.score),
                      .color = kit::Sun,
                      .align = TextAlign::Right});
}

void BuildLeaderboards(Scene& scene) {
    Node* const body = BuildServiceWindow(scene, LeaderboardsScreen::SceneName, "LeaderboardsTitle");
    if (!body) return;
    auto& screen = body->Add<LeaderboardsScreen>();
    // The list keeps the look's margin above the screen's foot, and rests with its last row there whole.
    Node& room = body->AddChild("ListRoom", Place::Fill(0, TabsHeight + kit::Gap, 0, kit::Margin));
    const kit::ScrollParts list = kit::ScrollList(room, {.place = Place::Fill(), .showsMoreBelow = true});
    auto& fit = room.Add<FitsItsRows>();
    fit.panel = list.view.node();
    fit.content = list.content;
    fit.wholeRows = true;
    screen.rows = list.content;

    std::vector<GamesLeaderboard> boards = GamesService::Leaderboards();
    const std::string wanted = DataController::Get<WantedBoard>().id;
    if (!wanted.empty()) std::erase_if(boards, [&](const GamesLeaderboard& board) { return board.id != wanted; });
    // An id that matches no board leaves none, and the window then stays without tabs or rows.
    // Past this line boards.front() is valid.
    if (boards.empty()) return;

    kit::TabsDesc tabs{.place = Place::TopBand(0, TabsHeight, 12)};
    for (const GamesLeaderboard& board : boards) tabs.tabs.push_back({.name = board.id + "Tab", .key = board.name});
    // The boards are copied into the handler, because the local vector is gone by the time a tab
    // is pressed.
    tabs.onSelected = Guard(&screen, [&screen, boards](int tab) { screen.Open(boards[tab].id); });
    kit::Tabs(*body, tabs);
    screen.Open(boards.front().id);
}

const SceneRegistration registration{LeaderboardsScreen::SceneName, BuildLeaderboards};

} // namespace

void LeaderboardsScreen::Show(const std::string& leaderboardId) {
    // Must come before the load, since the builder reads the id from there.
    DataController::Add(WantedBoard{leaderboardId});
    if (!Scenes::IsPresent(SceneName)) Scenes::LoadAdditive(SceneName);
}

void LeaderboardsScreen::Open(const std::string& leaderboardId) {
    // The new count travels with the request. If board A is opened as 1 and B as 2 before A has
    // answered, A's answer arrives with 1 and Fill drops it.
    ++m_opened;
    rows->DestroyChildren();
    NetworkManager::instance()->GetLeaderBoard(leaderboardId,
                                               Bind(this, &LeaderboardsScreen::Fill, leaderboardId, m_opened));
}

void LeaderboardsScreen::Fill(const std::string& leaderboardId, int opened,
                              const std::vector<LeaderboardEntry>& entries, bool error) {
    if (opened != m_opened) return;
    // Cleared here as well as in Open, so that a second answer for the same opening replaces the
    // rows and does not add to them.
    rows->DestroyChildren();
    int place = 0;
    for (const Standing& standing : Standings(leaderboardId, entries)) AddRow(*rows, ++place, standing);
    // Entries that came along with an error keep their rows above the note, and the player's own
    // place is not asked for.
    if (error) {
        kit::Body(*rows, {.key = "LeaderboardsUnavailable", .color = kit::Mute});
        return;
    }
    // The board shows its first rows alone: a player below them comes last, in the place that the service gives.
    AddOwnPlaceBelow(entries, leaderboardId, *this, [this, leaderboardId, opened](const LeaderboardEntry& own) {
        // This answer can also come after another board was opened, so the count is checked again.
        // Position starts at zero: 41 is shown as place 42.
        if (opened == m_opened) AddRow(*rows, own.Position + 1, Own(leaderboardId, own.StatValue));
    });
}

} // namespace QovGameLogic
