/*
 * Builds the season screen: a header, the panel with the track of prizes, and the day's goals
 * below it. BuildSeason puts a SeasonController on the screen and a SeasonFit on the page, and
 * BuildTrack and BuildGoals hand the nodes they make to both: the controller gets the widgets that
 * show the season, the fit the nodes that it moves and enlarges. The fit places those nodes anew
 * from its own numbers, so these have to agree with the placements used here.
 */
#include "game/app/widgets/countdown_ui.h"
#include "game/competitions/daily_goals/daily_challenge_popup.h"
#include "game/competitions/daily_goals/task_data_ui.h"
#include "game/competitions/missions/missions_screen.h"
#include "game/competitions/seasons/season_controller.h"
#include "game/competitions/seasons/season_fit.h"
#include "game/competitions/widgets/empty_notes_fill.h"
#include "game/kit/kit.h"
#include "game/kit/views/rests_on_whole_tiles.h"
#include "game/kit/views/takes_turns.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {

namespace {

constexpr float TrackTop = kit::HeaderHeight + 30, TrackHeight = 560;
// At the drawn height the strip's top stands at 560 - 24 - 320 = 216 in the panel, 22 below the
// bar, which ends at 148 + 46 = 194. SeasonFit adds the same height to the panel and the strip, so
// this gap stays.
constexpr float PrizesHeight = 320, PrizesBottom = 24, PrizesInset = 12;
constexpr float SliderTop = 148, SliderHeight = 46;
constexpr float GoalsTop = TrackTop + TrackHeight + kit::Gap;
// The tallest that a goal's row grows to take a tall screen's room, its name and bar held in the middle: the tallest
// phone's rows (9:21) reach it, nearly twice the drawn shape's 150; taller still, they would stand alone in the middle
// of a panel.
constexpr float LargestGoalRow = 270;

Ref<CountdownUI> AddCountdown(Node& parent, const Placement& place, std::string name) {
    Node& pill = kit::Pill(parent, place, name).node();
    auto& countdown = pill.Add<CountdownUI>();
    countdown.TimeText = kit::Countdown(pill, Place::Fill(14, 4, 14, 4));
    return countdown;
}

void BuildTrack(Node& page, SeasonController& season, SeasonFit& fit) {
    Node& panel = kit::Panel(page, {.name = "Track", .place = Place::TopBand(TrackTop, TrackHeight, kit::Margin)});
    fit.track = panel;
    season.m_seasonName =
        kit::Title(panel, {.name = "SeasonName", .place = Place::TopLeft(36, 24, 560, 90), .align = TextAlign::Left});
    season.m_countDown = AddCountdown(panel, Place::TopRight(36, 40, 300, 60), "SeasonClock");

    kit::Icon(panel, {.place = Place::TopLeft(36, 136, 64, 64), .emoji = "🏅"});
    season.m_points = kit::Number(
        panel, {.name = "Points", .place = Place::TopLeft(112, 128, 120, 80), .text = "0", .align = TextAlign::Left});
    // The bar runs on to the panel's margin, however wide the screen makes the panel, and keeps its height however
    // tall.
    Node& band = panel.AddChild("ProgressBand", Place::TopBand(SliderTop, SliderHeight, 0));
    // Starts at 240, just past the box of the points, which ends at 112 + 120 = 232.
    season.m_seasonSlider = kit::Bar(band, {.name = "SeasonProgress", .place = Place::Fill(240, 0, 36, 0)});
    season.m_seasonSlider->glides = false;

    const kit::ScrollParts prizes =
        kit::ScrollList(panel, {.name = "Prizes",
                                .place = Place::BottomBand(PrizesBottom, PrizesHeight, PrizesInset),
                                .axis = Axis::Horizontal,
                                .spacing = 20,
                                .showsMoreBeside = true});
    prizes.view.node().Add<kit::RestsOnWholeTiles>();
    // The prizes belong in the scrolled content, while the fit scales the view around it, so the
    // tiles grow without a change to their own sizes.
    season.m_seasonPrizeParent = prizes.content;
    fit.prizes = prizes.view.node();
}

void BuildGoals(Node& page, SeasonController& season, SeasonFit& fit) {
    auto section = kit::Section(page, {.place = Place::TopBand(GoalsTop, 60, kit::Margin), .key = "DailyGoalsSection"});
    season.m_countDownDailyGoals = AddCountdown(section.root, Place::Right(0, 420, 56), "GoalsClock");
    Text& hint = kit::Caption(page, {.name = "Hint",
                                     .place = Place::TopBand(GoalsTop + 70, 44, kit::Margin),
                                     .key = "DailyGoalsHint",
                                     .align = TextAlign::Left});
    // Both are children of the page, not of the goals' list, so the fit has to move them along
    // with it.
    fit.between = {section.root, hint.node()};

    // The heading takes the first 60 and the hint runs from 70 to 114, so a list at 120 clears
    // both. BuildSeason gives the fit the same offset as its goalsTop; change the two together.
    Node& list = page.AddChild("Goals", Place::Fill(0, GoalsTop + 120, 0, 0));
    auto& popup = list.Add<DailyChallengePopup>();
    const kit::ScrollParts goals =
        kit::ScrollList(list, {.name = "GoalList", .place = Place::Fill(28, 0, 28, kit::Margin)});
    popup.taskListParent = goals.content;
    auto& notes = goals.view.node().Add<EmptyNotesFill>();
    notes.content = goals.content;
    notes.rowHeight = SeasonController::LockedNoteHeight;
    season.m_dailyChallengeTasks = popup;
    fit.goals = list;
    // The scrolled content, not the view: the fit reads the height of all the rows from it, and
    // finds them among its children.
    fit.goalRows = popup.taskListParent;
}

void BuildSeason(Scene& scene) {
    Node& screen = kit::Screen(scene, {.order = kit::Order::Overlay - 10});
    auto& season = screen.Add<SeasonController>();
    screen.Add<kit::TakesTurns>().isScreen = true;
    kit::Enter(screen, kit::Entrance::Slide);

    // The screen covers the status bar, so its header stands at the top as the other screens' do.
    Node& page = screen.AddChild("Page", Place::Fill());
    const kit::HeaderParts header = kit::Header(
        page,
        {.key = "SeasonScreenTitle", .backName = "SeasonBackButton", .onBack = Bind(season, &SeasonController::Close)});
    AddBackKey(*header.back);
    kit::SecondaryButton(header.trailing, {.name = "MissionsButton",
                                           .place = Place::Size(300, 100),
                                           .key = "MissionsTitle",
                                           .icon = "clipboard-check",
                                           .onClick = MissionsScreen::Show});
    // Stands on the page because it works out the spare room from the height of its own node.
    auto& fit = page.Add<SeasonFit>();
    fit.trackTop = TrackTop;
    fit.trackHeight = TrackHeight;
    fit.goalsTop = GoalsTop + 120;
    fit.prizesHeight = PrizesHeight;
    fit.prizesBottom = PrizesBottom;
    fit.prizesInset = PrizesInset;
    // The same margin that BuildGoals leaves below the goal list.
    fit.goalsTail = kit::Margin;
    // Has to be the name that the goals' rows carry: the fit would find no rows under another, and
    // would leave them at their height.
    fit.rowName = "TaskRow";
    fit.rowHeight = TaskDataUI::RowHeight;
    fit.largestRow = LargestGoalRow;
    // SeasonFit::Arrange returns at once until the track, the strip and the goals are all set, so
    // it has no effect before both builders have run.
    BuildTrack(page, season, fit);
    BuildGoals(page, season, fit);
}

// Ties the scene's name to its builder as the program's statics are set up, so SeasonController
// needs only the name.
const SceneRegistration registration{SeasonController::SceneName, BuildSeason};

} // namespace
} // namespace QovGameLogic
