#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/economy/ads/quick_challenge_button_double_coin.h"
#include "game/kit/kit.h"
#include "game/kit/views/shows_more_below.h"
#include "game/match/combo/combo_badge.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/modes/results/app_game_status.h"
#include "game/modes/results/game_results_model.h"
#include "game/modes/results/game_status_card_info.h"
#include "game/modes/results/game_status_tricks_behaviour.h"
#include "game/modes/results/replay_view_btn.h"
#include "game/modes/results/results_banner.h"
#include "game/modes/results/results_board.h"
#include "game/modes/results/results_columns.h"
#include "game/modes/results/retry_button.h"
#include "game/progression/champions/champion_game_status_handler.h"
#include "game/ui/effects/punch_behaviour.h"
#include "game/ui/shell/back_key.h"
#include "game/ui/shell/scene_call_btn.h"

namespace QovGameLogic {
namespace {

// Distances from the top of the screen. The star and its replay show between the banner and the panel.
constexpr float BannerTop = 290;
// A column's list shows whole rows, three of them on a phone: it scrolls to the rest, and rests on whole rows at either
// end. A taller screen shows more of a longer match's rows.
constexpr int RowsShown = 3;
constexpr float RowSpacing = 8, ListPadding = 4, InfoHeight = 150, ListBottom = 14;
constexpr float RowStep = GameStatusCardInfo::RowHeight + RowSpacing;
constexpr float ColumnsBottom = 1540;

constexpr float ColumnsHeight(int rows) {
    const float list = static_cast<float>(rows) * RowStep - RowSpacing + 2 * ListPadding;
    return InfoHeight + list + ListBottom;
}
// The two columns share the width between the look's margins, the look's gap between them: 488 wide each on a phone,
// room for a row's five marks and its points.
constexpr float ColumnsMargin = kit::Margin, ColumnsGap = kit::Gap;
constexpr float ColumnWidth = (ScreenWidth - ColumnsGap) / 2 - ColumnsMargin;
// The winner's star stands tilted over its column's top right corner, reaching past the column's edge and top.
constexpr float WinnerStarSide = 112, WinnerStarOverhang = 10, WinnerStarRise = 40, WinnerStarTilt = -14;
// Tilted, the star reaches a little further left than its upright box: this much keeps the name beside the face clear
// of it.
constexpr float WinnerStarClearance = 14;
constexpr float NameLeft = 154, NameRight = WinnerStarSide - WinnerStarOverhang + WinnerStarClearance;
constexpr float ScoreTop = 1250, ScoreHeight = 290;
constexpr float SoloScoreTop = 1410;
constexpr float ButtonHeight = 136;
constexpr float BarTop = 1560, BarHeight = 44, PrizesTop = 1618, PrizesHeight = 100;
// The prizes' row is as wide as the buttons' under it, its plates as far apart.
constexpr float ButtonsMargin = kit::Margin + 6, PlateHeight = 96;

const SceneCall ToMenu{.scene = "MainMenu", .newScene = true, .useLoadingScreen = true};
const SceneCall ToMatch{.scene = "GameScene", .newScene = true, .useLoadingScreen = true};

/// Darkens the pitch under the panels and buttons.
void PaintShade(Painter& painter, Vec2 size) {
    painter.Box({0, 0, size.x, size.y},
                {.fill = {kit::Night.WithAlpha(0), kit::Night.WithAlpha(0.8f), kit::Ink.WithAlpha(0.94f), kit::Ink}});
}

/// White, so that the outcome can tint it. It points away from the ball, to the left.
void PaintRibbon(Painter& painter, Vec2 size) {
    for (const float feather : {2.0f, 1.0f, 0.0f}) {
        const float tip = 44 * feather + 6, top = 42 * feather + 8;
        painter.Polygon({{tip, top}, {size.x, top + 34}, {size.x, top + 76}, {tip + 34, top + 48}},
                        kit::Inked(kit::White, 0));
    }
}

void BuildEmblem(AppGameStatus& status, Node& parent) {
    Node& emblem = parent.AddChild("TopAnimation", Place::Top(70, 640, 230));
    status.m_topAnimationDefault = emblem;
    kit::Glow(emblem, {.place = Place::Centre(520, 520), .color = kit::Sun.WithAlpha(0.45f)});
    for (const float side : {-1.0f, 1.0f}) {
        Drawing& ribbon = kit::Sketch(emblem, "Ribbon", Place::Centre(side * 170, 4, 240, 180), PaintRibbon);
        ribbon.node().SetLocalScale({-side, 1, 1});
        ribbon.color = kit::Sun;
        status.ribbon.emplace_back(ribbon);
    }
    kit::Picture(emblem, {.name = "Ball", .place = Place::Centre(190, 190), .sprite = kit::BallSprite()});
    kit::Enter(emblem, kit::Entrance::Burst, 0.15f);
    status.victoryColor = kit::Volt;
    status.lossColor = kit::Mute;
}

void BuildStars(AppGameStatus& status, Node& parent) {
    Node& top = parent.AddChild("TopAnimationStarRoad", Place::Top(40, 640, 250));
    status.m_topAnimationStarRoad = top;
    status.starsParent = top.AddChild("Stars", Place::Fill());
    for (int i = 0; i < 3; ++i) {
        const float side = static_cast<float>(i - 1), size = i == 1 ? 250 : 190;
        Node& socket =
            status.starsParent->AddChild("Socket", Place::Centre(side * 210, std::abs(side) * 44, size, size));
        socket.SetLocalEuler({0, 0, -14 * side});
        StarsRoadStar& lit = status.resultStars[i];
        lit.shine = kit::Glow(socket, {.place = Place::Fill(-70), .color = kit::Sun.WithAlpha(0.5f)}).node();
        kit::Picture(socket, {.name = "Empty", .sprite = kit::StarSprite(false)});
        lit.star = kit::Picture(socket, {.name = "Star", .sprite = kit::StarSprite()}).node();
        lit.particles = kit::Sparkles(socket, {.place = Place::Fill(-20), .count = 4}).node();
        const float delay = 0.4f + 0.25f * static_cast<float>(i);
        kit::Enter(*lit.star, kit::Entrance::Burst, delay);
        kit::Enter(*lit.shine, kit::Entrance::Fade, delay);
    }
}

void BuildHeadline(AppGameStatus& status, Node& parent, Node& board) {
    BuildEmblem(status, parent);
    BuildStars(status, parent);
    kit::PlatedText& headline = kit::Banner(
        parent, {.name = "Feedback", .place = Place::Top(BannerTop, 820, 132), .tone = kit::Tone::Secondary});
    kit::Enter(headline.node(), kit::Entrance::Pop);
    status.banner = headline.node().Add<ResultsBanner>();
    status.banner->headline = headline;

    status.levelUpText = kit::Hero(board, {.name = "LevelUpText",
                                           .place = Place::Top(ScoreTop + ScoreHeight + 24, 900, 140),
                                           .key = "ResultsLevelUp"})
                             .node();
    status.levelUpText->SetActive(false);
    kit::Enter(*status.levelUpText, kit::Entrance::Burst, 1.2f);
    kit::Pulse(*status.levelUpText);
}

GameResultsModel& AddLayout(AppGameStatus& status, Node& parent, std::string name) {
    auto& layout = parent.AddChild(std::move(name), Place::Fill()).Add<GameResultsModel>();
    layout.feedbackText = status.banner->headline;
    kit::Enter(layout.node(), kit::Entrance::Rise);
    return layout;
}

/// The score on the left, and what it is measured against on the right.
Node& BuildScorePanel(GameResultsModel& layout, float top) {
    Node& panel =
        kit::Panel(layout.node(), {.name = "ScorePanel", .place = Place::TopBand(top, ScoreHeight, kit::Margin)});
    layout.scorePanel = panel;
    layout.playerName = kit::Label(
        panel,
        {.name = "PlayerName", .place = Place::TopLeft(48, 34, 400, 52), .color = kit::Mute, .align = TextAlign::Left});
    layout.playerScore = kit::Number(
        panel,
        {.name = "PlayerScore", .place = Place::TopLeft(46, 88, 380, 176), .size = 176, .align = TextAlign::Left});
    layout.challengeName = kit::Label(panel, {.name = "RivalName",
                                              .place = Place::TopRight(48, 34, 400, 52),
                                              .color = kit::Mute,
                                              .align = TextAlign::Right});
    layout.challengeScore = kit::Number(panel, {.name = "RivalScore",
                                                .place = Place::TopRight(46, 88, 360, 176),
                                                .size = 176,
                                                .color = kit::Sun,
                                                .align = TextAlign::Right});
    return panel;
}

void BuildPrizes(AppGameStatus& status, Node& parent) {
    Node& prizes =
        kit::Row(parent, {.name = "Prizes", .place = Place::TopBand(PrizesTop, PrizesHeight, ButtonsMargin)});
    const auto prize = [&](const char* name, SpritePtr sprite) -> Text& {
        Node& plate = kit::Flexible(prizes.AddChild(name, Place::Size(0, PlateHeight)));
        plate.Add<Shape>().style = kit::Inked(kit::PanelColor, kit::RowRadius, kit::Lean);
        return kit::Amount(plate, {.place = Place::Centre(280, 84), .sprite = std::move(sprite), .text = "0"}).amount;
    };
    Text& coins = prize("Coins", kit::CoinSprite());
    Text& experience = prize("Experience", kit::ExperienceSprite());
    status.reputationText = prize("Reputation", kit::StarSprite());
    kit::Stagger(prizes);
    for (GameResultsModel* layout : {status.singleMode.Get(), status.versusMode.Get(), status.championMode.Get()}) {
        layout->prizeResults = prizes;
        layout->coinsEarned = coins;
        layout->xpEarned = experience;
    }
}

void BuildLayouts(AppGameStatus& status, Node& parent) {
    status.singleMode = AddLayout(status, parent, "SingleMode");
    Node& solo = BuildScorePanel(*status.singleMode, SoloScoreTop);
    status.singleColumnSlot = solo.AddChild("ColumnSlot", Place::Left(4, ColumnWidth, 164).Pivot(0, 0.5f));
    status.singleColumnSlot->SetLocalScale(1.6f);

    status.championMode = AddLayout(status, parent, "ChampionMode");
    Node& stage = BuildScorePanel(*status.championMode, SoloScoreTop);
    status.comboBadgeUI = ComboBadge::Create(stage, Place::Centre(0, 10, 150, 150), ComboBadge::Kind::AllPerfect);

    status.versusMode = AddLayout(status, parent, "VersusMode");
    status.versusMode->replayCameraPosition = {0, 0.98f, 5.2f};
    status.versusModeResults = BuildScorePanel(*status.versusMode, ScoreTop);
    kit::Title(*status.versusModeResults,
               {.place = Place::Centre(0, 26, 160, 110), .key = "ResultsVersus", .color = kit::Pink});
    status.versusModeResults->SetActive(false);
    status.progressionBar = kit::Bar(status.versusMode->node(), {.name = "ExperienceBar",
                                                                 .place = Place::TopBand(BarTop, BarHeight, 70),
                                                                 .tone = kit::Tone::Alert,
                                                                 .count = "0"});
    status.progressionBar->glides = false;
    BuildPrizes(status, parent);
}

/// A half of the room between the margins, less half the gap: the pair fills the width of any screen. It stands on
/// the prizes, as tall as its rows.
Placement ColumnPlace(bool rival, int rows) {
    const float left = rival ? ColumnsGap / 2 : ColumnsMargin, right = rival ? ColumnsMargin : ColumnsGap / 2;
    const float height = ColumnsHeight(rows);
    Placement place = Place::TopBand(ColumnsBottom - height, height, left, right);
    place.anchorMin.x = rival ? 0.5f : 0;
    place.anchorMax.x = rival ? 1 : 0.5f;
    return place;
}

/// From beside the face to where the winner's star begins, over the column's corner.
Placement NamePlace() {
    constexpr float Top = 16, Height = 42;
    return Place::TopBand(Top, Height, NameLeft, NameRight);
}

GameStatusTricksBehaviour& BuildColumn(Node& parent, bool rival) {
    Node& root = parent.AddChild(rival ? "RightColumn" : "LeftColumn", ColumnPlace(rival, RowsShown));
    root.SetActive(false);
    auto& column = root.Add<GameStatusTricksBehaviour>();
    column.m_background = root.AddChild("Background", Place::Fill()).Add<Shape>();
    column.m_background->style = {.fill = kit::Ink.WithAlpha(0)};
    column.lossBg = kit::Inked({kit::PanelColor, kit::Night}, kit::PanelRadius);
    column.lossBg.shadow = kit::DropShadow;
    column.winnerBg = kit::Inked({Color::Hex(0x6638EE), kit::PanelColor, kit::Night}, kit::PanelRadius);
    column.winnerBg.shadow = kit::DropShadow;
    column.winnerBg.borderColor = kit::Volt;

    Node& info = root.AddChild("PlayerInfo", Place::TopBand(0, InfoHeight));
    info.SetActive(false);
    column.m_playerInfoPanel = info;
    const SpritePtr face =
        rival ? Sprites::Load("UI/defaultAvatar") : LookAvatar(CosmeticProfile{CosmeticController::LoadProfile()});
    column.m_playerImage =
        kit::Avatar(info, {.place = Place::TopLeft(22, 20, 116, 116), .sprite = face, .rival = rival});
    // The name ends where the winner's star begins, over the column's corner.
    column.m_playerName = kit::Label(
        info, {.name = "Name", .place = NamePlace(), .size = 32, .color = kit::Mute, .align = TextAlign::Left});
    column.m_playerPoint = kit::Number(
        info, {.name = "Score", .place = Place::TopLeft(152, 54, 300, 96), .size = 100, .align = TextAlign::Left});
    const Placement star = Place::TopRight(-WinnerStarOverhang, -WinnerStarRise, WinnerStarSide, WinnerStarSide);
    column.m_winnerStar = kit::Picture(info, {.name = "WinnerStar", .place = star, .sprite = kit::StarSprite()}).node();
    column.m_winnerStar->SetLocalEuler({0, 0, WinnerStarTilt});
    column.m_winnerStar->SetActive(false);
    kit::Enter(*column.m_winnerStar, kit::Entrance::Burst, 0.6f);

    const kit::ScrollParts list = kit::ScrollList(root, {.name = "Tricks",
                                                         .place = Place::Fill(6, InfoHeight, 6, ListBottom),
                                                         .spacing = RowSpacing,
                                                         .padding = {10, ListPadding, 10, ListPadding},
                                                         .showsMoreBelow = true});
    // The list scrolls itself to its end, past its first rows.
    list.view.node().Get<kit::ShowsMoreBelow>()->andAbove = true;
    column.m_scroll = list.view;
    column.rowStep = RowStep;
    column.m_gridLayout = list.content;
    // Its place is the columns' layout's, which would undo a rise: it fades in where it stands.
    kit::Enter(root, kit::Entrance::Fade);
    return column;
}

/// A button with a share takes that much of the spare width. The others stay put when a neighbour appears.
kit::StyledButton& AddButton(Node& row, kit::ButtonDesc desc, float share = 0) {
    desc.place = Place::Size(330, ButtonHeight);
    kit::StyledButton& button = kit::Button(row, desc);
    if (share > 0) kit::Flexible(button.node(), share);
    kit::Enter(button.node(), kit::Entrance::Pop);
    return button;
}

/// A retry takes as much of the row's spare width as the menu's button beside it: its words, behind its icon, then read
/// at the size of the menu's in every language.
constexpr float RetryShare = 1;

void BuildRetryButtons(AppGameStatus& status, Node& row) {
    kit::StyledButton& again = AddButton(
        row,
        {.name = "RetryButton", .key = "ResultsRetry", .tone = kit::Tone::Secondary, .icon = "replay", .sound = ""},
        RetryShare);
    status.retryButton = again.node();
    auto& match = again.node().Add<SceneCallBTN>(ToMatch);
    auto& retry = again.node().Add<RetryButton>();
    again.wired.Add(&status, [&status, &match, &retry] {
        if (BaseGameController::isTutorial) return status.PlayAgain(match);
        status.CallAd();
        retry.OnRetryClick();
    });

    kit::StyledButton& video = AddButton(
        row, {.name = "RetryAdsButton", .key = "ResultsRetry", .tone = kit::Tone::Video, .icon = "video"}, RetryShare);
    status.retryAdsButton = video.node();
    video.node().SetActive(false);
    video.node().Add<SceneCallBTN>(ToMatch);
    video.node().Add<PunchBehaviour>(PunchData{.OverShoot = 1.05f, .TimeBetweenaAnimation = 1.6f});
    auto& paidRetry = video.node().Add<RetryButton>();
    paidRetry.requireAdToRetry = true;
    video.wired.Add(&paidRetry, Bind(paidRetry, &RetryButton::OnRetryClick));
}

void BuildDoubleCoinButton(AppGameStatus& status, Node& row) {
    kit::StyledButton& button =
        AddButton(row, {.name = "DoubleCoinButton", .text = "×2", .tone = kit::Tone::Video, .icon = "video"});
    status.doubleCoinButton = button.node();
    auto& doubler = button.node().Add<QuickChallengeButtonDoubleCoin>();
    doubler.coinTravelStartPoint = button.node();
    doubler.coinTravelEndPoint = status.versusMode->coinsEarned->node();
    button.wired.Add(&doubler, Bind(doubler, &QuickChallengeButtonDoubleCoin::OnClick));
}

void BuildButtons(AppGameStatus& status, Node& parent) {
    Node& row = kit::Row(
        parent,
        {.name = "Buttons", .place = Place::BottomBand(46, ButtonHeight, ButtonsMargin), .along = Justify::Start});
    BuildRetryButtons(status, row);
    BuildDoubleCoinButton(status, row);

    status.menuButton = AddButton(row, {.name = "MenuButton", .key = "ResultsContinue", .sound = ""}, 1);
    status.menuButton->node().Add<SceneCallBTN>(ToMenu);
    auto& handler = status.menuButton->node().Add<ChampionGameStatusHandler>();
    status.menuButton->wired.Add(&status, Bind(status, &AppGameStatus::BackAfterLoss));
    status.menuButton->wired.Add(&handler, Bind(handler, &ChampionGameStatusHandler::BackToMenu));
    AddBackKey(*status.menuButton);

    const Action playNext = Bind(handler, &ChampionGameStatusHandler::ContinueButtonClick);
    status.continueButton =
        AddButton(row, {.name = "ContinueButton", .key = "ResultsContinue", .onClick = playNext}, 2).node();
}

void BuildReplayButton(AppGameStatus& status, Node& screen, Node& panel) {
    kit::StyledButton& button =
        kit::SecondaryButton(screen, {.name = "ReplayButton", .place = Place::TopRight(kit::Margin, 460, 340, 100)});
    status.replayButton = button.node();
    auto& view = button.node().Add<ReplayViewBTN>();
    view.panel = panel;
    view.m_replayText = button.label;
    button.wired.Add(&view, Bind(view, &ReplayViewBTN::ToggleView));
}

void BuildGameStatus(Scene& scene) {
    Node& screen =
        kit::Screen(scene, {.name = "GameStatus", .backdrop = kit::Backdrop::None, .order = kit::Order::Overlay - 10});
    auto& status = screen.Add<AppGameStatus>();
    Node& panel = screen.AddChild("Results", Place::Fill());
    Node& shade = kit::Sketch(panel, "Shade", Place::BottomBand(0, 820), PaintShade).node();
    shade.Add<ScreenEdges>();
    kit::Enter(shade, kit::Entrance::Fade);
    status.confetes = kit::Confetti(panel, {.place = Place::TopBand(380, 760)}).node();
    kit::Enter(*status.confetes, kit::Entrance::Fade);
    // The scores, the tricks and the prizes sit on the buttons: a taller screen gives its extra room to the star
    // between them and the headline, rather than leave it empty above the buttons.
    Node& board = panel.AddChild("Board", Place::BottomBand(0, ScreenHeight));
    BuildHeadline(status, panel, board);
    BuildLayouts(status, board);

    auto& sits = board.Add<ResultsBoard>();
    sits.versus = status.versusMode->node();
    sits.prizes = status.versusMode->prizeResults;
    sits.levelUp = status.levelUpText;
    // Into the prizes' place, the bar's lower edge where theirs was.
    sits.drop = PrizesTop + PrizesHeight - (BarTop + BarHeight);

    status.m_LeftTrickStatus = BuildColumn(board, false);
    status.m_rightTrickStatus = BuildColumn(board, true);
    status.m_LeftTrickStatus->m_scrollToFollow = status.m_rightTrickStatus->m_scroll;
    status.m_rightTrickStatus->m_scrollToFollow = status.m_LeftTrickStatus->m_scroll;
    auto& columns = board.Add<ResultsColumns>();
    columns.left = status.m_LeftTrickStatus->node();
    columns.right = status.m_rightTrickStatus->node();
    columns.leastRows = RowsShown;
    columns.rowStep = RowStep;
    columns.place = ColumnPlace;
    status.columns = columns;
    BuildButtons(status, panel);
    BuildReplayButton(status, screen, panel);
}

const SceneRegistration registration{AppGameStatus::SceneName, BuildGameStatus};

} // namespace
} // namespace QovGameLogic
