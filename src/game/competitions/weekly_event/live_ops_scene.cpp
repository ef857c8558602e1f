/*
 * Builds the weekly event's screen and the tile for a single prize, and registers the screen's
 * builder under the controller's scene name. The builder adds the screen's controller first, then
 * hands it the texts, images and list as they are made, together with the function that makes
 * tiles. The controller's Start fills them in, so a part left unassigned here would be missing
 * there. A new tile begins in its running state, and the controller follows its creation with
 * UpdateStatus and SetInfo.
 */
#include "game/competitions/weekly_event/live_ops_controller.h"
#include "game/competitions/weekly_event/live_ops_item_behaviour.h"
#include "game/competitions/weekly_event/live_ops_ui_controller.h"
#include "game/competitions/widgets/fits_its_rows.h"
#include "game/kit/kit.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic::LiveOps {

namespace {

constexpr float StatusBarHeight = 140;
constexpr float HeroHeight = 470, HeroInset = 36, FigureWidth = 330;
constexpr float TileHeight = 168, TileButtonWidth = 300, TileButtonHeight = 112;
constexpr Fill Sunset{Color::Hex(0x7A35C9), Color::Hex(0xF0559A), Color::Hex(0xFF9A62)};

void BuildHero(Node& page, LiveOpsUIController& screen) {
    Node& hero = kit::Panel(page, {.name = "Hero",
                                   .place = Place::TopBand(kit::HeaderHeight, HeroHeight, kit::Margin),
                                   .fill = Sunset,
                                   .rays = true});
    // The figure stands on the hero's foot and is 460 high in a hero of 470, so 10 stay free above
    // it.
    screen.rightImg =
        kit::Picture(hero, {.name = "RightImage", .place = Place::BottomRight(0, 0, FigureWidth, HeroHeight - 10)});
    screen.leftImg = kit::Avatar(hero, {.name = "LeftImage", .place = Place::TopLeft(HeroInset, 34, 150, 150)});
    screen.m_titleTxt = kit::Title(hero, {.name = "EventTitle",
                                          .place = Place::TopLeft(HeroInset + 170, 40, 420, 140),
                                          .size = 62,
                                          .align = TextAlign::Left,
                                          .wrap = true});
    kit::Caption(hero, {.place = Place::TopLeft(HeroInset, 214, 560, 40),
                        .key = "WeeklyEventHint",
                        .color = kit::Paper,
                        .align = TextAlign::Left});
    Node& score = kit::Pill(hero, Place::TopLeft(HeroInset, 272, 560, 78), "ScorePill").node();
    screen.m_currentScoreTxt =
        kit::Label(score, {.name = "Score", .place = Place::Fill(24, 0, 24, 0), .align = TextAlign::Left});
    Node& clock = kit::Pill(hero, Place::TopLeft(HeroInset, 368, 400, 70), "ClockPill").node();
    screen.m_timeRemaingTxt = kit::Countdown(clock, Place::Fill(18, 4, 18, 4), "TimeLeft");
}

void BuildLiveOps(Scene& scene) {
    Node& canvas = kit::Screen(scene);
    auto& screen = canvas.Add<LiveOpsUIController>();
    // The page begins 140 below the canvas's top, so the places of the header, the hero and the
    // list are measured from there.
    Node& page = canvas.AddChild("Page", Place::Fill(0, StatusBarHeight, 0, 0));
    auto header = kit::Header(
        page, {.key = "WeeklyEventTitle", .backName = "LiveOpsBackButton", .onBack = LiveOpsController::Hide});
    AddBackKey(*header.back);
    BuildHero(page, screen);

    // The heading starts a gap below the hero, which starts right below the header, so a change to
    // HeroHeight moves the heading and the list with it. The list's room begins 70 further down,
    // 10 below the heading's band of 60.
    const float listTop = kit::HeaderHeight + HeroHeight + kit::Gap;
    kit::Section(page, {.place = Place::TopBand(listTop, 60, kit::Margin), .key = "WeeklyPrizesSection"});
    // The list keeps the look's margin above the screen's foot, and rests with its last row there whole.
    Node& room = page.AddChild("PrizesRoom", Place::Fill(28, listTop + 70, 28, kit::Margin));
    const kit::ScrollParts prizes = kit::ScrollList(
        room, {.name = "Prizes", .place = Place::Fill(), .padding = {12, 12, 12, 60}, .showsMoreBelow = true});
    auto& fit = room.Add<FitsItsRows>();
    fit.panel = prizes.view.node();
    fit.content = prizes.content;
    // When the tiles need more height than the room has, the panel ends after the last tile that
    // fits in full, instead of cutting one in two.
    fit.wholeRows = true;
    screen.container = prizes.content;
    screen.itemTemplate = LiveOpsItemBehaviour::Create;
    kit::Enter(page, kit::Entrance::Slide);
}

// Being a constant at namespace scope, it is constructed during static initialisation, with no
// call from elsewhere in this file.
const SceneRegistration registration{LiveOpsController::SceneName, BuildLiveOps};

} // namespace

LiveOpsItemBehaviour& LiveOpsItemBehaviour::Create(Node& parent) {
    const WakeBarrier barrier;
    Node& row = kit::ListRow(parent, {.name = "PrizeTile", .place = kit::FullWidth(parent, TileHeight)}).node();
    auto& tile = row.Add<LiveOpsItemBehaviour>();
    tile.m_prizeImage = kit::Picture(row, {.name = "PrizeImage", .place = Place::Left(kit::Gap, 124, 124)});
    // The title is 460 wide: 1000 less the 170 to its left, the button's 300 and 70 to spare.
    tile.m_titleTxt = kit::Label(row, {.name = "PrizeTitle",
                                       .place = Place::Left(170, 1000 - 170 - TileButtonWidth - 70, TileHeight - 20),
                                       .align = TextAlign::Left});

    const Placement buttonPlace = Place::Right(kit::Gap, TileButtonWidth, TileButtonHeight);
    // Running and Ready both fill the row and hold a button at the same place, so exchanging which
    // of them is active swaps the button without moving anything.
    tile.m_visualRunning = row.AddChild("Running", Place::Fill());
    auto& running =
        kit::Button(*tile.m_visualRunning,
                    {.name = "ScoreButton", .place = buttonPlace, .text = " ", .tone = kit::Tone::Secondary});
    tile.m_runningButton = running;
    tile.m_score = running.label;

    tile.m_visualReady = row.AddChild("Ready", Place::Fill());
    auto& ready = kit::Button(*tile.m_visualReady, {.name = "ClaimButton", .place = buttonPlace, .text = " "});
    // Only this button gets a click handler here; the running one serves to carry the score's
    // label.
    ready.wired.Add(&tile, Bind(tile, &LiveOpsItemBehaviour::Clain));
    kit::Pulse(ready.node());
    tile.m_readyButton = ready;
    tile.m_claimTxt = ready.label;
    // Ready and the check mark both start switched off, which leaves a fresh tile showing its
    // running button.
    tile.m_visualReady->SetActive(false);

    tile.check =
        kit::Icon(row,
                  {.name = "Claimed", .place = Place::Right(110, 92, 92), .icon = "check-circle", .color = kit::Volt})
            .node();
    tile.check->SetActive(false);
    return tile;
}

} // namespace QovGameLogic::LiveOps
