#include <algorithm>

#include "engine/core/screen_shape.h"
#include "game/competitions/ticket_tournaments/tournament_manager.h"
#include "game/competitions/ticket_tournaments/tournament_ui_entries.h"
#include "game/competitions/ticket_tournaments/tournament_ui_manager.h"
#include "game/competitions/widgets/fits_its_rows.h"
#include "game/competitions/widgets/player_rows.h"
#include "game/kit/views/grows_into_room.h"
#include "game/kit/views/spreads_to_fill.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {

namespace {

using Windows = TournamentUIManager;

constexpr float StatusBarHeight = 140;
// How much larger than on a phone the trophy room's few things are drawn where there is room.
constexpr float LargestGrowth = 1.3f;
// Of the room's height, what the block takes at most, leaving the rest above and below it to stand apart from the
// header.
constexpr float HeightTaken = 0.88f;
// The most that a tall screen widens each gap between the arena's tickets by, once they have grown to their largest.
constexpr float WidestSpread = 140;
// How much taller the empty trophy room's trophy is drawn than its picture is laid out, at the least, and the most
// that it grows by further where its room is taller.
constexpr float TrophyGrowth = 100, MostTrophyGrowth = 260;
// And between a ticket's few runs in its table: farther apart, the rows would no longer read as one table; so on a tall
// screen the rows grow first, as tall as this, which the tallest phone without a notch fills too.
constexpr float WidestRowGap = 40, LargestRow = 230;

struct Page {
    Node& root;
    kit::HeaderParts header;
};

/// A window below the status bar.
Page AddPage(Node& screen, std::string name, const kit::HeaderDesc& heading, bool shown = false) {
    Node& root = screen.AddChild(std::move(name), Place::Fill(0, StatusBarHeight, 0, 0));
    const kit::HeaderParts header = kit::Header(root, heading);
    AddBackKey(*header.back);
    kit::Enter(root, kit::Entrance::Fade);
    root.SetActive(shown);
    return {root, header};
}

void BuildList(Node& screen, Windows& windows) {
    const Page page = AddPage(
        screen, "List", {.key = "ArenaTitle", .backName = "ArenaBackButton", .onBack = Windows::CloseTournament}, true);
    kit::Button(page.header.trailing, {.name = "TrophiesButton",
                                       .place = Place::Size(340, 96),
                                       .key = "RankingTrophies",
                                       .tone = kit::Tone::Video,
                                       .icon = "trophy",
                                       .sound = "",
                                       .onClick = Bind(windows, &Windows::OpenTrophyRoomWindow)});
    windows.tournamentWindow = page.root;
    // The list keeps the look's margin above the screen's foot, and rests with its last card there whole.
    Node& room = page.root.AddChild("TicketsRoom", Place::Fill(28, kit::HeaderHeight - 20, 28, kit::Margin));
    const kit::ScrollParts list = kit::ScrollList(
        room, {.place = Place::Fill(), .spacing = 30, .padding = {12, 12, 12, 60}, .showsMoreBelow = true});
    windows.tournamentEntryGrid = list.content;
    auto& fit = room.Add<FitsItsRows>();
    fit.panel = list.view.node();
    fit.content = list.content;
    fit.wholeRows = true;
    // The few tickets take the room down a tall screen, drawn taller first and then standing apart, rather than over
    // a band of nothing.
    auto& spread = room.Add<kit::SpreadsToFill>();
    spread.Hold(list.content, {.widest = WidestSpread});
    spread.Grow({.name = std::string{TicketName}, .height = TicketHeight, .largest = LargestTicket});
}

void BuildLeaderboard(Node& screen, Windows& windows) {
    const Page page = AddPage(
        screen, "Leaderboard",
        {.text = " ", .backName = "LeaderboardBackButton", .onBack = Bind(windows, &Windows::BackToTournametWindow)});
    windows.leaderboardWindow = page.root;
    windows.leaderboardTitle = page.header.title;
    windows.timeLeftGo = kit::Pill(page.header.trailing, Place::Size(220, 64), "TimeLeft").node();
    windows.timeLeft = kit::Countdown(*windows.timeLeftGo, Place::Fill(12, 4, 12, 4));

    windows.scoreCells = kit::Row(
        page.root, {.name = "Runs", .place = Place::TopBand(kit::HeaderHeight - 10, 130, kit::Margin), .spacing = 16});
    // A ticket's table holds a few runs: on a tall screen its rows stand apart and it stands midway between the runs
    // and the buttons.
    windows.leaderboardGrid =
        BuildTable(page.root, "Table", Place::Fill(kit::Margin, kit::HeaderHeight + 146, kit::Margin, 230),
                   {.stands = TableStands::InTheMiddle, .widestGap = WidestRowGap, .largestRow = LargestRow})
            .content;

    // PLAY takes what the prizes' button leaves of the row, however wide the screen; once a ticket's runs are played,
    // the prizes' button stands alone at its own width in the middle rather than stretch across the screen.
    Node& actions = kit::Row(page.root, {.name = "Actions", .place = Place::BottomBand(50, 150, kit::Margin)});
    kit::SecondaryButton(actions, {.name = "InfoButton",
                                   .place = Place::Size(360, 140),
                                   .key = "TournamentPrizes",
                                   .sound = "",
                                   .onClick = Bind(windows, &Windows::ShowTournamentInfo)});
    windows.playButton = kit::Button(actions, {.name = "PlayRunButton",
                                               .place = Place::Size(600, 140),
                                               .key = "MenuPlay",
                                               .icon = "play",
                                               .sound = "",
                                               .onClick = Windows::PlayTournament})
                             .node();
    kit::Flexible(*windows.playButton, 600);
    kit::Pulse(*windows.playButton);
}

/// A block in the middle of what the page's header leaves.
Node& AddBlock(Node& page, std::string name, Vec2 laidOut) {
    Node& room = page.AddChild("Room", Place::Fill(0, kit::HeaderHeight, 0, 0));
    Node& block = room.AddChild(std::move(name), Place::Centre(laidOut.x, laidOut.y));
    room.Add<kit::GrowsIntoRoom>().Hold(block, {.share = {1, HeightTaken}, .largest = LargestGrowth});
    return block;
}

/// How much room the page leaves under its header, in the points of a block of that width, which the screen's width
/// lets grow up to its largest.
float BlockRoom(float width) {
    const float scale = std::min(ScreenShape::Width() / width, LargestGrowth);
    return (ScreenShape::SafeHeight() - StatusBarHeight - kit::HeaderHeight) / scale;
}

/// A trophy over its words in a room that tall: the trophy takes what the block's share of the room leaves over the
/// words and the least gap between them, within its bounds, and what the two leave stands alike above the trophy,
/// between the two and under the words.
TrophyPlaces SpreadTrophy(float room, float words, float smallest, float largest) {
    constexpr float LeastApart = 50;
    const float trophy = std::clamp(room * HeightTaken - words - LeastApart, smallest, largest);
    return {.trophy = trophy, .apart = std::max((room - trophy - words) / 3, LeastApart)};
}

/// The trophy on show, laid out as the empty room's trophy is: as large as the room allows up to about the screen's
/// width, what the trophy and its words leave of the room standing alike above the trophy, between the two and under
/// the words, where the trophy kept a phone's size over a band of a seventh to a fifth of the screen. The arrows stand
/// beside its banner, which is short, so that they leave the trophy the width.
TrophyPlaces LayOutShowcase() {
    constexpr float Trophy = 640, Tallest = 1050;
    return SpreadTrophy(BlockRoom(ScreenWidth), TrophyPlaces::Words, Trophy, Tallest);
}

void BuildTrophyShowcase(Node& page, Windows& windows) {
    constexpr float Glow = 1000, SparklesWide = 900, SparklesTall = 800, ArrowHeight = 122;
    const TrophyPlaces places = LayOutShowcase();
    windows.trophyPlaces = places;
    // The glow and the glints stand round the trophy's middle, as large to it as round a phone's trophy.
    const float middle = places.trophy / 2, grown = places.trophy / TrophyPlaces{}.trophy;
    // Level with the banner's middle.
    const float foot = places.trophy + places.apart + TrophyPlaces::Words;
    const float arrows = foot - (TrophyPlaces::BannerHeight + ArrowHeight) / 2;
    Node& showcase = AddBlock(page, "Showcase", {ScreenWidth, foot});
    kit::Glow(showcase, {.place = Place::Top(middle - Glow * grown / 2, Glow * grown, Glow * grown),
                         .color = kit::Sun.WithAlpha(0.5f)});
    kit::Sparkles(showcase,
                  {.place = Place::Top(middle - SparklesTall * grown / 2, SparklesWide * grown, SparklesTall * grown)});
    windows.trophyList = showcase.AddChild("Trophies", Place::Fill(kit::Margin, 0, kit::Margin, 0));
    kit::IconButton(showcase, {.name = "LastTrophyButton",
                               .place = Place::TopLeft(kit::Margin, arrows, 116, ArrowHeight),
                               .icon = "chevron-left",
                               .sound = "",
                               .onClick = Bind(windows, &Windows::LastTrophy)});
    kit::IconButton(showcase, {.name = "NextTrophyButton",
                               .place = Place::TopRight(kit::Margin, arrows, 116, ArrowHeight),
                               .icon = "chevron-right",
                               .sound = "",
                               .onClick = Bind(windows, &Windows::NextTrophy)});
}

/// The empty trophy room's block, laid out for the room that the page leaves under its header: the words' width
/// bounds how far it grows, so the trophy takes what the block's height leaves over the words, up to its largest, and
/// what the two leave of the room stands alike above the trophy, between the two and under the words.
struct NoTrophiesLayout {
    float height = 0, trophy = 0;
};

NoTrophiesLayout LayOutNoTrophies() {
    constexpr float Width = 900, Words = 260, Trophy = 550;
    // In the block's own points.
    const TrophyPlaces places =
        SpreadTrophy(BlockRoom(Width), Words, Trophy + TrophyGrowth, Trophy + TrophyGrowth + MostTrophyGrowth);
    return {.height = places.trophy + places.apart + Words, .trophy = places.trophy};
}

void BuildNoTrophies(Node& page) {
    const NoTrophiesLayout layout = LayOutNoTrophies();
    const Vec2 trophy = Vec2{480, 550} * (layout.trophy / 550);
    Node& note = AddBlock(page, "NoTrophies", {900, layout.height});
    kit::Picture(note, {.place = Place::Top(0, trophy.x, trophy.y),
                        .sprite = Sprites::Load("Art/Trophies/Trophy_0"),
                        .tint = kit::Dim});
    kit::Title(note, {.place = Place::Bottom(150, 820, 110), .key = "NoTrophiesTitle"});
    kit::Body(note, {.place = Place::Bottom(0, 820, 140), .key = "NoTrophiesText", .color = kit::Mute});
}

void BuildTrophyRoom(Node& screen, Windows& windows) {
    const kit::HeaderDesc heading{.key = "TrophyRoomTitle",
                                  .backName = "TrophyBackButton",
                                  .onBack = Bind(windows, &Windows::CloseTrophyRoomWindow)};

    Node& room = AddPage(screen, "TrophyRoom", heading).root;
    windows.trophyRoomWindow = room;
    BuildTrophyShowcase(room, windows);

    kit::HeaderDesc emptyHeading = heading;
    emptyHeading.onBack = Bind(windows, &Windows::CloseNoTrophyRoomWindow);
    Node& empty = AddPage(screen, "NoTrophyRoom", emptyHeading).root;
    windows.noTrophyRoomWindow = empty;
    BuildNoTrophies(empty);
}

void BuildModals(Scene& scene, Windows& windows) {
    Node& overlay =
        kit::Screen(scene, {.name = "Modals", .backdrop = kit::Backdrop::None, .order = kit::Order::Overlay});

    auto info = kit::Modal(overlay, {.name = "Info",
                                     .title = "TournamentPrizes",
                                     .tone = kit::Tone::Video,
                                     .width = 960,
                                     .onClose = Bind(windows, &Windows::CloseTournamentInfo)});
    AddBackKey(*info.close);
    info.close->sound.clear();
    windows.tournamentInfoWindow = info.root;
    windows.infoRows = info.body;
    info.root.SetActive(false);

    auto reward = kit::Modal(
        overlay, {.name = "Reward", .title = "TournamentRewardTitle", .tone = kit::Tone::Video, .bodyHeight = 750});
    AddBackKey(kit::Button(reward.actions, {.name = "ClaimButton",
                                            .place = Place::Size(480, 130),
                                            .key = "TournamentClaim",
                                            .sound = "",
                                            .onClick = Bind(windows, &Windows::ClaimTornamentReward)}));
    // It falls over the scrim and behind the window, whose title, prizes and CLAIM it would otherwise cut.
    kit::Confetti(reward.root).node().SetSiblingIndex(reward.panel.SiblingIndex());
    windows.tournamentRewardWindow = reward.root;
    windows.rewardBody = reward.body;
    reward.root.SetActive(false);
}

void BuildTournament(Scene& scene) {
    // Over the menu's screen, and under its status bar.
    Node& screen = kit::Screen(scene);
    auto& windows = screen.Add<TournamentUIManager>();
    windows.client = screen.Add<TournamentManager>();
    windows.client->windows = windows;
    BuildList(screen, windows);
    BuildLeaderboard(screen, windows);
    BuildTrophyRoom(screen, windows);
    BuildModals(scene, windows);
}

const SceneRegistration registration{TournamentUIManager::SceneName, BuildTournament};

} // namespace

} // namespace QovGameLogic
