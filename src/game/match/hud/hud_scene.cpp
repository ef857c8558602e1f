#include "game/match/hud/hud_scene.h"

#include "engine/paint/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "game/kit/kit.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/ball_feedback.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/match/hud/button_feedback.h"
#include "game/match/hud/hud_warm_up.h"
#include "game/match/hud/ingame_card_info.h"
#include "game/match/hud/skip_button.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/input/grid_behaviour.h"
#include "game/match/input/input_controller.h"
#include "game/match/input/light_trail.h"
#include "game/match/pause/pause_btn.h"
#include "game/ui/shell/spectacle_mode_button.h"

namespace QovGameLogic {
namespace {

constexpr int OpponentCardSlots = 8;
constexpr float ComboBadgeSide = 100;
// The call to start stands between the combo badges down the right edge and as far from the left, so that a long one
// shrinks rather than run under them.
constexpr float StartCallWidth = ScreenWidth - 2 * (kit::Margin + ComboBadgeSide + 20);
// The opponent's cards are small: each writes its name under it at the look's smallest label, on two lines where it
// has two words, and its nameplate carries the level's tag, drawn large enough to read at the card's size.
constexpr Vec2 OpponentCard{112, 146};
constexpr float OpponentNameHeight = 74, OpponentLevelSize = 52;

void BuildTopBar(Node& gameUi, UIController& hud, GameControllerInspector& inspector) {
    auto& pause = kit::IconButton(
        gameUi, {.name = "PauseBTN", .place = Place::TopLeft(kit::Margin, 48, 104, 110), .icon = "pause", .sound = ""});
    // On the press: by the time of a release the ball would have dropped.
    pause.onPress.Add(&pause, Bind(pause.node().Add<PauseBTN>(), &PauseBTN::TogglePause));
    hud.pauseButton = pause.node();

    // Held to the middle, as the score under it is: on a wider screen the two stay apart as they are drawn.
    Placement bar = Place::Top(76, 650, 52);
    bar.position.x = 184 + 650 / 2.0f - ScreenWidth / 2;
    inspector.starsProgressionBarParent = gameUi.AddChild("ProgressBar", bar);

    Node& left = kit::Pill(gameUi, Place::TopRight(38, 58, 152, 86), "MovementsLeft").node();
    kit::Picture(left, {.name = "Ball", .place = Place::Left(-28, 72, 72), .sprite = kit::BallSprite()});
    hud.inGameMovmentCountDown = kit::Number(left, {.name = "Count", .place = Place::Fill(50, 4, 10, 0), .size = 68});
    hud.inGameMovmentCountDownImage = left;
}

/// It hangs in the sky behind the star, so that a high ball passes in front of it. Returns the sky.
Node& BuildScore(Node& gameUi, UIController& hud) {
    constexpr float BehindTheBall = 5.8f;
    Node& sky = gameUi.AddChild("Sky", Place::Fill());
    auto& canvas = sky.Add<Canvas>();
    canvas.mode = Canvas::Mode::CameraSpace;
    canvas.planeDistance = BehindTheBall;
    Node& shade = sky.AddChild("Shade", Place::TopBand(0, 340));
    shade.Add<Shape>(ShapeStyle{.fill = {kit::Ink.WithAlpha(0.45f), kit::Ink.WithAlpha(0)}});
    shade.Add<ScreenEdges>();

    hud.inGameScore = sky.AddChild("Score", Place::Top(156, 440, 230));
    hud.inGameScoreText = kit::Number(
        *hud.inGameScore,
        {.name = "ScoreText", .place = Place::Top(0, 400, 166), .text = "0", .size = 156, .outlined = true});
    hud.inGameComboBonusText = kit::Tag(*hud.inGameScore, {.name = "Combo", .place = Place::Top(166, 270, 60)});
    hud.inGameComboBonusText->node().SetActive(false);
    return sky;
}

ButtonFeedback& AddTapButton(Node& gameUi, std::string name, const Placement& placement, std::string_view letterKey) {
    auto& button = gameUi.AddChild(std::move(name), placement).Add<ButtonFeedback>();
    button.letter = Localized(letterKey);
    return button;
}

void BuildSwipeGrid(Node& gameUi, GameControllerInspector& inspector, InputController& input) {
    constexpr float Side = 2 * GridBehaviour::Spacing;
    // The hint and its hand move in the grid's own space, but must be found while the grid is hidden. The grid keeps
    // its place from the screen's middle, as the star does on a taller screen.
    Node& area = gameUi.AddChild("SwipeArea", Place::Centre(0, 1090 + Side / 2 - ScreenHeight / 2, Side, Side));
    // The hint's light runs under the grid, whose circles it lights: over them, its white streak would wipe out their
    // numbers and ticks.
    area.AddChild("gridTrail", Place::Centre(0, 0)).Add<LightTrail>().color = kit::White;
    Node& grid = area.AddChild("Grid", Place::Fill());
    inspector.grid = grid.Add<GridBehaviour>();
    grid.SetActive(false);
    Node& tag = kit::Tag(grid, {.name = "SwipeTag",
                                .place = Place::TopRight(-262, -640, 290, 104),
                                .key = "MatchSwipe",
                                .color = kit::Volt})
                    .node();
    kit::Enter(tag, kit::Entrance::Burst);
    inspector.grid->tag = tag;

    input.mouseTrail = area.AddChild("mouseTrail", Place::Centre(0, 0));
    input.mouseTrail->Add<LightTrail>().color = kit::Volt;
    inspector.TutorialHandSwipe = AddPointingHand(area, "TutorialHandSwipe", Place::Centre(0, 0));
}

void AddOpponentCard(Node& row, UIController& hud) {
    Node& column =
        row.AddChild("OpponentTrick", Place::Size(UIController::OpponentNameRoom, OpponentCard.y + OpponentNameHeight));
    kit::CardView& card = kit::Card(column, {.place = Place::Top(0, OpponentCard.x, OpponentCard.y)});
    kit::ShowLevelOnNameplate(card, OpponentLevelSize);
    hud.cardList.emplace_back(card);
    hud.cardNameList.emplace_back(kit::Caption(column, {.name = "TrickName",
                                                        .place = Place::BottomBand(0, OpponentNameHeight),
                                                        .color = kit::White,
                                                        .wrap = true,
                                                        .outlined = true}));
}

/// Lies low, so that the star stays in view while the opponent's run plays.
void BuildOpponentPanel(Node& gameUi, UIController& hud) {
    Node& panel = kit::Panel(
        gameUi, {.name = "PreGameReplayScreen", .place = Place::BottomBand(28, 350 + OpponentNameHeight, 28)});
    hud.preGameReplayScreen = panel;
    hud.avatarImage = kit::Avatar(panel, {.place = Place::TopLeft(26, 22, 120, 120), .rival = true});
    hud.userNameText = kit::Heading(
        panel,
        {.name = "Name", .place = Place::TopLeft(166, 26, 380, 60), .align = TextAlign::Left, .personsName = true});
    hud.locationText =
        kit::Caption(panel, {.name = "Location", .place = Place::TopLeft(166, 90, 380, 44), .align = TextAlign::Left});
    hud.userScoreText = kit::Number(panel, {.name = "OpponentScore",
                                            .place = Place::TopRight(262, 30, 200, 104),
                                            .size = 92,
                                            .color = kit::Sun,
                                            .align = TextAlign::Right});

    auto& skip =
        kit::Button(panel, {.name = "SkipButton", .place = Place::TopRight(24, 30, 220, 104), .key = "MatchSkip"});
    skip.wired.Add(&skip, Bind(skip.node().Add<SkipButton>(), &SkipButton::OnClickSkip));
    hud.skipButton = skip;

    hud.cardInfoPanel = kit::Row(
        panel,
        {.name = "Cards", .place = Place::BottomBand(12, OpponentCard.y + OpponentNameHeight, 12), .spacing = 4});
    for (int slot = 0; slot < OpponentCardSlots; ++slot) AddOpponentCard(*hud.cardInfoPanel, hud);
    panel.SetActive(false);
    kit::Enter(panel, kit::Entrance::Rise);
}

/// Hidden. Activate "Debug" to watch the state machine and the countdown.
void BuildDebugTexts(Node& ui, UIController& hud, GameControllerInspector& inspector) {
    Node& column = kit::Column(ui, {.name = "Debug", .place = Place::TopLeft(160, 420, 500, 260), .spacing = 0});
    const auto line = [&column](std::string name) -> Text& {
        return kit::Label(column, {.name = std::move(name), .place = Place::Size(500, 56), .outlined = true});
    };
    hud.debugText = line("Countdown");
    hud.currentStateText = line("State");
    hud.currentInputStateText = line("InputState");
    inspector.scoreTextDebug = line("LastHit");
    inspector.forceDirectionSlider = kit::Slider(column, {.name = "BalanceSlider"});
    inspector.forceDirectionSlider->minValue = -1;
    column.SetActive(false);
}

/// The whole screen is the button.
void BuildSpectacleButton(Node& ui) {
    Node& sheet = ui.AddChild("SpectacleModeButton", Place::Fill());
    sheet.Add<SpectacleModeButton>();
    sheet.Add<Button>().wired.Add(&sheet, SpectacleModeButton::OnClick);
    kit::Pulse(kit::Banner(sheet, {.place = Place::Bottom(290, 0, 124), .key = "SpectacleTapToPlay"}).node());
}

} // namespace

Node& AddPointingHand(Node& parent, std::string name, const Placement& placement) {
    Node& hand = parent.AddChild(std::move(name), placement);
    kit::Icon(hand, {.name = "Hand", .place = Place::Centre(18, 66, 130, 130), .emoji = "👆"});
    hand.SetActive(false);
    return hand;
}

void BuildHud(Scene& scene, GameControllerInspector& inspector, InputController& input, BallBehaviour& ball) {
    Node& overPitch =
        kit::Screen(scene, {.name = "TapCanvas", .backdrop = kit::Backdrop::None, .order = kit::Order::Screen - 1});
    ball.ballFeedback = overPitch.AddChild("BallFeedback", Place::Fill()).Add<BallFeedback>();
    // It paints where the camera shows the ball, in the screen's points: it must start at the screen's corner, not at
    // the safe area's under a notch.
    ball.ballFeedback->node().Add<ScreenEdges>();
    ball.ballFeedback->ballBehaviour = ball;
    overPitch.AddChild("WarmUp", Place::Centre(8, 8)).Add<HudWarmUp>();

    // The controller hides "UI" until the location has loaded, and "GameUI" once the results are up.
    auto& hud = scene.AddRoot("UIController").Add<UIController>();
    Node& ui = kit::Screen(scene, {.name = "UI", .backdrop = kit::Backdrop::None});
    Node& gameUi = ui.AddChild("GameUI", Place::Fill());
    hud.gameUIRoot = gameUi;
    BuildTopBar(gameUi, hud, inspector);
    Node& sky = BuildScore(gameUi, hud);
    hud.GamePerfectComboBadge = ComboBadge::Create(
        ui, Place::TopRight(kit::Margin, 182, ComboBadgeSide, ComboBadgeSide), ComboBadge::Kind::AllPerfect);
    hud.GameComboBadge = ComboBadge::Create(ui, Place::TopRight(kit::Margin, 298, ComboBadgeSide, ComboBadgeSide),
                                            ComboBadge::Kind::NoMiss);

    hud.m_leftButton = AddTapButton(gameUi, "LeftTap", Place::BottomLeft(46, 40, 200, 200), "MatchLeft");
    hud.m_rightButton = AddTapButton(gameUi, "RightTap", Place::BottomRight(46, 40, 200, 200), "MatchRight");
    hud.cardListRoot =
        kit::Pill(gameUi, Place::Bottom(54, IngameCardInfo::StripSize.x, IngameCardInfo::StripSize.y), "TrickCards")
            .node();
    BuildSwipeGrid(gameUi, inspector, input);
    BuildOpponentPanel(gameUi, hud);

    hud.startFrame =
        kit::Title(
            gameUi,
            {.name = "startFrame", .place = Place::Top(340, StartCallWidth, 110), .key = "MatchTapToStart", .size = 76})
            .node();
    kit::Pulse(*hud.startFrame, 0.05f);
    // Where the next high ball may pass, so it too hangs behind the ball.
    ball.ballFeedback->tapTextFeedbackParent = sky.AddChild("GradePopUps", Place::TopRight(kit::Margin, 456, 410, 190));
    inspector.actorNameParent = gameUi.AddChild("ActorNameParent", Place::TopBand(1500, 130));
    inspector.TutorialHand = gameUi.AddChild("TutorialHand", Place::Bottom(190, 0, 0));
    // Over the stall bar's overlay too, where it shows how to drag the balance's knob.
    inspector.TutorialHand->Add<Canvas>().order = kit::Order::Screen + 2;
    inspector.TutorialHand->SetActive(false);
    BuildDebugTexts(ui, hud, inspector);
    BuildSpectacleButton(ui);
}

} // namespace QovGameLogic
