/*
 * Builds the tickets, score cells, table rows, prize lines and trophies of the tournament windows
 * as nodes under a parent that the caller passes in. Tickets on sale and running ones share
 * AddTicket for their upper part and add their own buttons below, while AddPrizes draws the prizes
 * wherever they appear. What is shown is worked out once, from the models, the player's level and
 * TournamentManager::serverDate, so these have to be current before an entry is built, and a
 * change in them shows only when it is built again. The buttons only run the actions handed in.
 */
#include "game/competitions/ticket_tournaments/tournament_ui_entries.h"

#include "game/backend/backend_controller.h"
#include "game/competitions/ticket_tournaments/tournament_manager.h"
#include "game/competitions/widgets/cup_name.h"
#include "game/competitions/widgets/player_rows.h"
#include "game/data/game_settings.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

namespace {

constexpr float FinishedHeight = 170;
// Of a ticket's height as it is laid out, what the cup, the name, the time and the first prize take over the buttons.
constexpr float HeadHeight = 330;
// Clears the cup's picture, which starts at 36 and is 266 wide, so ends at 302.
constexpr float TextLeft = 330;
// The title and the first prize run on to this margin, however wide the screen makes the ticket.
constexpr float TextRight = 30, TitleTop = 26, TitleHeight = 96, PrizeTop = 210, PrizeHeight = 108;
// A run posted lights up as the main action does.
constexpr Color PlayedRun = kit::Volt;
constexpr Fill ForCoins{Color::Hex(0xF0559A), Color::Hex(0x7A35C9), kit::PanelColor};
constexpr Fill ForGems{Color::Hex(0x14B8DC), Color::Hex(0x3D6BE0), kit::PanelColor};
constexpr Fill Running{kit::Violet, kit::PanelColor};
// Localization keys in order of place, the first place at index 0.
constexpr std::array TrophyNames{"Trophy_Gold", "Trophy_Silver", "Trophy_Bronze"};

int Level() {
    return GameSettings::user->level();
}

std::string NameOf(const TournamentInstanceModel& instance) {
    return CupName(instance.tournamentModel._id.oid, instance.tournamentModel.name);
}

SpritePtr TrophySprite(int position) {
    return Sprites::Load(Format("Art/Trophies/Trophy_{}", position));
}

// Places count from 1 and the reward tables from 0, so place 1 reads index 0 and the place must be
// at least 1. Experience and coins depend on the player's level, gems on the place alone.
void AddPrizes(Node& row, const protocol::TournamentTerms& terms, int place, Vec2 cell) {
    const auto add = [&](const char* name, SpritePtr sprite, int amount) {
        kit::Amount(
            row,
            {.name = name, .place = Place::Size(cell.x, cell.y), .sprite = sprite, .text = LocalizedDigits(amount)});
    };
    add("Xp", kit::ExperienceSprite(), terms.GetXpReward(place - 1, Level()));
    add("Coins", kit::CoinSprite(), terms.GetScReward(place - 1, Level()));
    add("Gems", kit::GemSprite(), terms.GetHcReward(place - 1));
    // HasBag is asked before the list of bags is indexed; a place without a bag gives the picture
    // a null sprite.
    const SpritePtr bag = terms.HasBag(place - 1) ? Sprites::Load("Bags/" + terms.lootbox_rewards[place - 1]) : nullptr;
    kit::Picture(row, {.name = "Bag", .place = Place::Size(cell.y * 1.4f, cell.y * 1.4f), .sprite = bag});
}

/// As wide as its parent and that tall, in the middle of its height however tall the parent grows.
Placement MiddleBand(float height) {
    return {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .size = {0, height}};
}

/// The cup, the name, the time left and the first prize. They stand as one block in the middle of the room over the
/// buttons, so that a ticket drawn taller on a tall screen keeps them together rather than over a gap.
Node& AddTicket(Node& list, const TournamentModel& tournament, DateTime end, const Fill& fill) {
    Node& panel = kit::Panel(
        list,
        {.name = std::string{TicketName}, .place = kit::FullWidth(list, TicketHeight), .fill = fill, .rays = true});
    // The inset at the foot is a fixed number of points, not a share of the panel. When the panel
    // is drawn taller, Head takes all the extra height, the block stays centred in it and the
    // buttons keep their room.
    Node& head = panel.AddChild("Head", Place::Fill(0, 0, 0, TicketHeight - HeadHeight))
                     .AddChild("Block", MiddleBand(HeadHeight));
    kit::Glow(head, {.place = Place::TopLeft(-20, -10, 380, 380), .color = kit::Sun.WithAlpha(0.55f)});
    kit::Picture(head, {.place = Place::TopLeft(36, 26, 266, 304), .sprite = Sprites::Load("Art/Trophies/Trophy_Cup")});
    // The bottom inset is what the title leaves of the block: 330 - 26 - 96 = 208. The title so
    // keeps its height of 96 while its width follows the ticket's. The first prize's well is
    // placed the same way, with 330 - 210 - 108 = 12 under it.
    kit::Title(head, {.place = Place::Fill(TextLeft, TitleTop, TextRight, HeadHeight - TitleTop - TitleHeight),
                      .text = CupName(tournament._id.oid, tournament.name),
                      .size = 68,
                      .align = TextAlign::Left});
    Node& clock = kit::Pill(head, Place::TopLeft(TextLeft, 128, 230, 60), "Clock").node();
    // The label is measured from the server's time at the last refresh, not from the device's
    // clock.
    kit::Countdown(clock, Place::Fill(12, 4, 12, 4)).SetText(GetTimeLeftLabel(TournamentManager::serverDate, end));
    Node& well =
        kit::ListRow(head, {.name = "FirstPrize",
                            .place = Place::Fill(TextLeft, PrizeTop, TextRight, HeadHeight - PrizeTop - PrizeHeight)})
            .node();
    AddPrizes(kit::Row(well, {.spacing = 8}), tournament, 1, {170, 66});
    return panel;
}

void AddFinishedEntry(Node& list, const TournamentInstanceModel& instance, Action showResults) {
    Node& panel = kit::Panel(list, {.name = "Finished", .place = kit::FullWidth(list, FinishedHeight)});
    kit::Icon(panel, {.place = Place::Left(36, 96, 96), .emoji = "🏁"});
    // The right inset of 370 keeps a long name off the results button, which takes 28 + 320 = 348
    // from that edge.
    kit::Heading(panel, {.place = Place::Fill(160, 30, 370, 74), .text = NameOf(instance), .align = TextAlign::Left});
    kit::Caption(panel,
                 {.place = Place::Fill(160, 98, 370, 32), .key = "TournamentFinished", .align = TextAlign::Left});
    kit::SecondaryButton(panel, {.name = "ResultsButton",
                                 .place = Place::Right(28, 320, 104),
                                 .key = "TournamentResults",
                                 .sound = "ui_confirm",
                                 .onClick = std::move(showResults)});
}

} // namespace

void AddBeforeStartEntry(Node& list, const TournamentModel& tournament, Action openInfo, Action buyTicket) {
    // A coin price above zero makes this a ticket for coins; otherwise it is sold for gems. The
    // fill, the button's tone, the sprite and the cost all follow this one test and have to change
    // together.
    const int coins = tournament.CoinPrice(Level());
    // Nothing has been bought yet, so there is no instance to take an end from. The time runs from
    // the start of the server's day: with a duration of 24 and the server at 18:00, the ticket
    // shows 6 hours left.
    const DateTime end = TournamentManager::serverDate.Date().AddHours(tournament.duration);
    Node& panel = AddTicket(list, tournament, end, coins > 0 ? ForCoins : ForGems);
    kit::SecondaryButton(panel, {.name = "PrizesButton",
                                 .place = Place::BottomLeft(36, 26, 360, 120),
                                 .key = "TournamentPrizes",
                                 .sound = "ui_confirm",
                                 .onClick = std::move(openInfo)});
    kit::Button(panel, {.name = "BuyTicketButton",
                        .place = Place::BottomRight(32, 26, 540, 120),
                        .key = "TournamentTicket",
                        .tone = coins > 0 ? kit::Tone::Primary : kit::Tone::Gem,
                        .costSprite = coins > 0 ? kit::CoinSprite() : kit::GemSprite(),
                        .cost = LocalizedDigits(coins > 0 ? coins : tournament.GemPrice(Level())),
                        .sound = "ui_confirm",
                        .onClick = std::move(buyTicket)});
}

void AddInstanceEntry(Node& list, const TournamentInstanceModel& instance, Action showResults) {
    // Finished instances get the short entry and leave here, so the action is moved only once on
    // either path.
    if (instance.IsFinished()) return AddFinishedEntry(list, instance, std::move(showResults));

    Node& panel = AddTicket(list, instance.tournamentModel, instance.end_date, Running);
    Node& runs = kit::Row(
        panel, {.name = "Runs", .place = Place::BottomLeft(36, 38, 440, 96), .spacing = 6, .along = Justify::Start});
    // One icon for each run allowed, lit from the left: with a play_count of 3 and two scores,
    // runs 0 and 1 are lit and run 2 is muted.
    for (int run = 0; run < instance.tournamentModel.play_count; ++run) {
        const Color tint = run < std::ssize(instance.Scores()) ? PlayedRun : kit::Mute;
        kit::Icon(runs, {.name = "Run", .place = Place::Size(80, 80), .icon = "soccer", .color = tint});
    }
    // Both faces of the button run the same action; CanPlay changes only its words and tone. With
    // the runs used up, or without an entry, it offers the ranking.
    kit::Button(panel, {.name = "EnterButton",
                        .place = Place::BottomRight(32, 26, 460, 120),
                        .key = instance.CanPlay() ? "MenuPlay" : "TournamentRanking",
                        .tone = instance.CanPlay() ? kit::Tone::Primary : kit::Tone::Gem,
                        .sound = "",
                        .onClick = std::move(showResults)});
}

void AddScoreCells(Node& row, const TournamentInstanceModel& instance) {
    const std::vector<int> scores = instance.Scores();
    // The cells follow play_count, not the scores, so runs still to come have cells too. A score
    // is read only where played holds, which keeps the index within the list.
    for (int run = 0; run < instance.tournamentModel.play_count; ++run) {
        const bool played = run < std::ssize(scores);
        Node& cell =
            kit::ListRow(row, {.name = "ScoreCell", .place = Place::Size(150, 130), .highlighted = played}).node();
        // Lets the cells share the row's width, whatever the number of runs.
        kit::Flexible(cell);
        kit::Caption(cell, {.place = Place::TopBand(10, 36),
                            .text = Localized("TournamentRun", run + 1),
                            .color = played ? kit::Paper : kit::Mute});
        if (played) {
            kit::Number(cell, {.place = Place::Fill(8, 44, 8, 8), .text = LocalizedDigits(scores[run]), .size = 66});
        } else {
            kit::Icon(cell, {.place = Place::Bottom(14, 64, 64), .icon = "soccer", .color = kit::Dim});
        }
    }
}

void AddLeaderboardEntry(Node& list, const PlayerTournamentModel& entry, int place) {
    const TableRowParts row = BuildTableRow(list);
    row.position.SetText(ToText(place));
    // The crown stands in for the number at first place, so exactly one of the two is active.
    row.position.node().SetActive(place != 1);
    row.crown.node().SetActive(place == 1);
    // An entry that carries no name is shown under the local player's.
    ShowName(row.name, entry.player_name.empty() ? GameSettings::user->name : entry.player_name);
    row.level.SetText(Localized("RankingLevel", entry.level));
    row.score.SetText(LocalizedDigits(entry.BestScore()));
    ShowFace(row.avatar, entry.avatar_url, entry.look);
    // The player's own row is recognised by id, since names may be empty or alike.
    if (entry.player_id == BackendController::BackendId) Highlight(row.plate, row.avatar);
}

void AddInfoEntry(Node& list, const protocol::TournamentTerms& terms, int place) {
    Node& row = kit::Row(kit::ListRow(list, {.name = "Place", .place = Place::Size(860, 116)}).node(), {.spacing = 8});
    kit::Number(
        row,
        {.place = Place::Size(90, 80), .text = LocalizedPlace(place), .color = place == 1 ? kit::Sun : kit::White});
    AddPrizes(row, terms, place, {200, 64});
}

// The instance must carry the player's entry, which is read without a check. Those from
// PendingRewards do, as OwesReward requires one.
void AddReward(Node& area, const TournamentInstanceModel& instance) {
    const int place = instance.playerTournamentModel->position;
    kit::Glow(area, {.place = Place::Top(-70, 560, 560), .color = kit::Sun.WithAlpha(0.6f)});
    // A place without a trophy picture of its own gets the medal emoji instead.
    const SpritePtr trophy = TrophySprite(place);
    kit::Bob(kit::Picture(area, {.place = Place::Top(30, 320, 360), .sprite = trophy ? trophy : Sprites::Emoji("🏅")})
                 .node());
    kit::Hero(area, {.name = "Place",
                     .place = Place::TopBand(400, 130),
                     .text = Localized("TournamentPlace", LocalizedPlace(place))});
    kit::Heading(area, {.place = Place::TopBand(530, 60), .text = NameOf(instance), .color = kit::Mute});
    // In the scene's window the body is 750 tall, so this band starts at 620, clear of the name
    // above it, which ends at 590.
    Node& well = kit::ListRow(area, {.name = "Prizes", .place = Place::BottomBand(0, 130)}).node();
    // The terms are the instance's own, not those of its tournamentModel, which the ticket on the
    // list shows.
    AddPrizes(kit::Row(well, {.spacing = 8}), instance, place, {210, 76});
}

// The places have to be those that the showcase was laid out with: its arrows are set level with
// the banner that is drawn here.
Node& AddTrophyEntry(Node& area, const TournamentTrophyEntry& trophy, const std::string& tournamentName,
                     TrophyPlaces places) {
    // Guards the index into TrophyNames: positions 1 to 3 have a name, and any other leaves the
    // banner with the count alone.
    const bool named = trophy.position >= 1 && trophy.position <= std::ssize(TrophyNames);
    Node& entry = area.AddChild("Trophy", Place::Fill());
    // The trophy's picture is 560 by 640.
    const float words = places.trophy + places.apart;
    // The width follows from the height by the picture's proportions: 800 tall gives 700 wide.
    kit::Picture(entry, {.place = Place::Top(0, places.trophy * 560 / 640, places.trophy),
                         .sprite = TrophySprite(trophy.position)});
    kit::Title(entry, {.place = Place::TopBand(words, TrophyPlaces::NameHeight), .text = tournamentName});
    kit::Banner(entry, {.place = Place::Top(words + TrophyPlaces::NameHeight + TrophyPlaces::NameGap, 0,
                                            TrophyPlaces::BannerHeight),
                        .text = Format("{} ×{}", named ? Localized(TrophyNames[trophy.position - 1]) : "",
                                       LocalizedDigits(trophy.count))});
    kit::Enter(entry);
    return entry;
}

} // namespace QovGameLogic
