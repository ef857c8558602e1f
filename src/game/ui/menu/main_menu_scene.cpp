#include "engine/render/camera.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/widgets/button_notification.h"
#include "game/characters/locations/scenery.h"
#include "game/characters/shop/new_skin_count_behaviour.h"
#include "game/characters/shop/shop_camera.h"
#include "game/competitions/bonus_event/bonus_banner.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/competitions/daily_goals/daily_challenge_events_ui.h"
#include "game/competitions/seasons/season_reward_verify.h"
#include "game/competitions/weekly_event/live_ops_main_menu_button.h"
#include "game/competitions/widgets/competition_buttons.h"
#include "game/data/constants.h"
#include "game/economy/bags/bag_slots_scene.h"
#include "game/economy/login_rewards/login_reward_spawner.h"
#include "game/economy/offers/menu_offers.h"
#include "game/kit/kit.h"
#include "game/kit/views/caption_room.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/progression/level_up/level_up_windows.h"
#include "game/tutorial/widgets/tutorial_click_ui_block.h"
#include "game/ui/badges/in_game_notification_controller.h"
#include "game/ui/badges/in_game_notification_view.h"
#include "game/ui/camera/camera_controller.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/menu/handle_click_celebration.h"
#include "game/ui/menu/level_up_challenge_button.h"
#include "game/ui/menu/menu_navigation.h"
#include "game/ui/menu/reward_fly_ins.h"
#include "game/ui/menu/side_column.h"
#include "game/ui/settings/settings_panel.h"
#include "game/ui/shell/scene_call_btn.h"
#include "game/ui/shell/window_access_btn.h"

namespace QovGameLogic {
namespace {

constexpr Vec3 CameraPosition{0, 1.05f, -3.9f};
constexpr Vec3 CameraAngles{6.5f, 0, 0};
constexpr Vec3 PlayerAngles{0, 170, 0};

// The side buttons are 128 square, with a caption that hangs below, and under the first ones a countdown; the gaps
// leave room for those and for the banner's line above its button. A column runs from under the top row down to the
// actions, less the room that its last caption hangs into, so a taller screen gives it more; on a screen of the drawn
// height a column of five, one of them with a caption of two lines, narrows its gaps to fit.
constexpr float SideTop = 300, SideMargin = 14, SideWidth = MenuSide::Width, SideSpacing = 74;
constexpr float ActionsBottom = 456, ActionsHeight = 186;
// Their share of the actions' row, whose gap takes the rest of a phone's width.
constexpr float ChampionsWidth = 316, PlayWidth = 660;
constexpr float SideBottom = ActionsBottom + ActionsHeight + 38;
constexpr float SlotsBottom = 214, SlotsHeight = 216;

/// Along the left or the right edge, from SideTop down to SideBottom of the screen's height.
Placement SideColumn(bool left) {
    const float edge = left ? 0 : 1, inward = left ? 1 : -1;
    return {.anchorMin = {edge, 0},
            .anchorMax = {edge, 1},
            .position = {inward * (SideMargin + SideWidth / 2), (SideBottom - SideTop) / 2},
            .size = {SideWidth, -SideTop - SideBottom}};
}

Node& AddAnchor(Scene& scene, std::string name, Vec3 position, Vec3 angles) {
    Node& anchor = scene.AddRoot(std::move(name));
    anchor.SetPosition(position);
    anchor.SetEuler(angles);
    return anchor;
}

/// Gives the ball.
Node& BuildStage(Scene& scene) {
    Node& stage = scene.AddRoot("Stage");
    Scenery::AddMenuBackdrop(stage);
    Node& ball = BallBehaviour::Create(stage).node();
    AddAnchor(scene, "PlayerPosition", Vec3{0}, PlayerAngles);
    AddAnchor(scene, "MainMenu_CameraPosition", CameraPosition, CameraAngles);
    ShopCamera::AddAnchors(stage);

    Node& camera = AddMainCamera(stage).node();
    camera.SetPosition(CameraPosition);
    camera.SetEuler(CameraAngles);
    camera.Add<CameraController>();
    return ball;
}

/// What must go on working while the menu's screen is hidden.
void BuildServices(Node& services) {
    services.Add<InGameNotificationController>().id = AppMainMenu::SceneName;

    // The login rewards come with the free gift, when one is due.
    services.Add<LoginRewardSpawner>();
    services.Add<DailyChallengeController>();
    // After the star windows, which it needs awake.
    services.Add<SeasonRewardVerify>();
}

/// Today's goals, and the time left to finish them. It opens the season.
void BuildGoalsButton(Node& column, DailyChallengeController& goals) {
    auto& button = kit::EmojiButton(column, {.name = "GoalsButton",
                                             .key = "Daily Quests",
                                             .emoji = "🎯",
                                             .onClick = Bind(goals, &DailyChallengeController::OpenPop)});
    auto& widget = button.node().Add<DailyChallengeEventsUI>();
    widget.titleText = button.label;
    // As wide as the side column, as the event's clock beside it.
    widget.timerText =
        kit::Tag(button.node(), {.name = "GoalsTimer",
                                 .place = Place::Bottom(-MenuSide::TagBelow, SideWidth, MenuSide::TagHeight),
                                 .text = " ",
                                 .color = kit::Night});
    button.node().Get<kit::CaptionRoom>()->hanging = MenuSide::TagRoom;
    widget.prizeText = button.badge;
    button.badge->node().SetActive(true);
    // Goals and seasons live on the service alone.
    button.node().SetActive(!AppEventsController::OfflineMode());
}

void BuildTopRow(Node& screen, RewardFlyIns& flyIns, Node& settings) {
    kit::Logo(screen, Place::Top(175, 500, 204));
    flyIns.reputation = kit::Amount(screen, {.name = "Reputation",
                                             .place = Place::TopLeft(kit::Margin, 190, 200, 72),
                                             .sprite = kit::StarSprite(),
                                             .text = "0",
                                             .plated = true})
                            .amount;

    auto& button = kit::IconButton(screen, {.name = "SettingsButton",
                                            .place = Place::TopRight(kit::Margin + 12, 170, 100, 106),
                                            .icon = "settings",
                                            .sound = ""});
    auto& access = button.node().Add<WindowAccessBTN>(WindowAccess{.window = settings});
    button.wired.Add(&access, Bind(access, &WindowAccessBTN::OnClick));
}

void BuildLeftButtons(Node& screen, AppMainMenu& menu, DailyChallengeController& goals) {
    Node& column = kit::Column(
        screen, {.name = "LeftButtons", .place = SideColumn(true), .spacing = SideSpacing, .narrows = true});
    BuildGoalsButton(column, goals);

    kit::EmojiButton(column, {.name = "PlacesButton", .key = "MenuPlaces", .emoji = "🌇", .sound = "", .onClick = [] {
                                  SceneCallBTN::Call({.scene = "SceneShop"});
                              }});

    BuildMenuOffers(column, menu);
}

void BuildRightButtons(Node& screen) {
    Node& column = kit::Column(
        screen, {.name = "RightButtons", .place = SideColumn(false), .spacing = SideSpacing, .narrows = true});
    LiveOps::LiveOpsMainMenuButton::Create(column);

    kit::EmojiButton(column, {.name = "StarsButton", .key = "MenuStars", .emoji = "🌟", .sound = "", .onClick = [] {
                                  AppMainMenu::SendChallengeConfig("CrackManager");
                              }});

    BuildCompetitionButtons(column);
}

kit::StyledButton& BuildPlayButton(Node& actions, AppMainMenu& menu) {
    auto& play = kit::Button(actions, {.name = "PlayButton",
                                       .place = Place::Size(PlayWidth, ActionsHeight),
                                       .key = "MenuPlay",
                                       .icon = "play",
                                       .sound = "",
                                       .onClick = [] { AppMainMenu::QuicklyChallengeConfig("CrackManager"); }});
    kit::Flexible(play.node(), PlayWidth);
    kit::Pulse(play.node());

    Node& levelUp =
        kit::Tag(play.node(), {.name = "LevelUpTag", .place = Place::Top(-30, 0, 60), .key = "MenuLevelUp"}).node();
    levelUp.SetActive(false);
    menu.m_levelUpChallengeBtn = play.node().Add<LevelUpChallengeButton>();
    menu.m_levelUpChallengeBtn->objectLevelUp = {levelUp};
    return play;
}

void BuildChampionsButton(Node& actions) {
    const auto open = [] {
        AppMainMenu::OnStarRoadClick();
        SceneCallBTN::Call({.scene = "ChampionsMap", .newScene = true, .useLoadingScreen = true});
    };
    auto& button = kit::Button(actions, {.name = "ChampionsButton",
                                         .place = Place::Size(ChampionsWidth, ActionsHeight),
                                         .key = "MenuChampions",
                                         .tone = kit::Tone::Alert,
                                         .icon = "crown",
                                         .stacked = true,
                                         .sound = "",
                                         .onClick = open});
    kit::Flexible(button.node(), ChampionsWidth);
    kit::Badge(button.node(), {.name = "NewBadge"}).node().Add<ButtonNotification>().Level = Constants::ChampionsLevel;

    auto& block = button.node().Add<TutorialClickUIBlock>();
    block.LevelToUnlock = Constants::ChampionsLevel;
    block.m_lockImage =
        kit::Icon(button.node(), {.name = "Lock", .place = Place::TopRight(-14, -26, 84, 84), .emoji = "🔒"}).node();
}

void BuildBadges(InGameNotificationController& badges) {
    auto& tricks = FindMenuButton(MenuTab::Tricks)->Add<InGameNotificationView>();
    tricks.notificationId = "TricksButton";
    tricks.childRootId = "TricksManager";
    badges.notificationViewList.push_back(tricks);

    Node& locker = *FindMenuButton(MenuTab::Locker);
    locker.Add<NewSkinCountBehaviour>(*locker.Get<kit::StyledButton>()->badge);
}

void BuildMainMenu(Scene& scene) {
    Node& ball = BuildStage(scene);
    BuildLevelUpWindows(scene);

    Node& services = scene.AddRoot("MainMenuServices");
    AppMainMenu& menu = services.Add<AppMainMenu>();
    menu.ball = ball;
    menu.flyIns = services.Add<RewardFlyIns>();
    BuildServices(services);

    Node& canvas = kit::Screen(scene, {.backdrop = kit::Backdrop::None});
    Node& screen = canvas.AddChild(AppMainMenu::ScreenName, Place::Fill());
    screen.tag = AppMainMenu::ScreenName;
    Node& character = screen.AddChild("CharacterButton", Place::Top(420, 440, 820));
    Button& celebrate = character.Add<Button>();
    celebrate.wired.Add(&celebrate, HandleClickCelebration::OnClick);
    menu.flyIns->particlesCenterSpawn = character;

    BuildTopRow(screen, *menu.flyIns, BuildSettingsPanel(scene));
    BuildLeftButtons(screen, menu, *services.Get<DailyChallengeController>());
    BuildRightButtons(screen);
    // The two buttons share the width in the same proportion on any screen, so that a wider one opens no gap between.
    Node& actions = kit::Row(screen, {.name = "Actions",
                                      .place = Place::BottomBand(ActionsBottom, ActionsHeight, kit::Margin),
                                      .along = Justify::Start});
    BuildChampionsButton(actions);
    menu.flyIns->playButton = BuildPlayButton(actions, menu);

    BuildBagSlots(scene, screen.AddChild("BagSlots", Place::BottomBand(SlotsBottom, SlotsHeight, kit::Margin)));

    BuildMenuNavigation(screen, MenuTab::Play);
    BuildBadges(*services.Get<InGameNotificationController>());
    BuildBonusBanner(screen);

    // Over the status bar too, but under whatever the arrival opens.
    Node& blockers =
        kit::Screen(scene, {.name = "Blockers", .backdrop = kit::Backdrop::None, .order = kit::Order::Overlay - 1});
    menu.m_clickBlocker = kit::Blocker(blockers, "ClickBlocker");
    menu.m_xpBlocker = kit::Blocker(blockers, "XpBlocker");
    menu.m_xpBlocker->SetActive(false);
}

const SceneRegistration registration{AppMainMenu::SceneName, BuildMainMenu};

} // namespace
} // namespace QovGameLogic
