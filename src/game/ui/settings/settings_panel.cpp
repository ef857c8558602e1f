/*
 * Builds the settings panel with its credits window and wires both to one ConfigurationScreen. The
 * panel's node carries that component, and the two windows are separate children of it, so either
 * can be hidden while the component goes on working. Rows are made first and handed to the
 * component's fields, which its Start and refresh methods then use to show, hide and label them.
 * The panel is returned inactive, for its opener to switch on.
 */
#include "game/ui/settings/settings_panel.h"

#include "game/app/edition/app_events_controller.h"
#include "game/competitions/games_service/social_button_behaviour.h"
#include "game/kit/kit.h"
#include "game/ui/settings/configuration_screen.h"
#include "game/ui/settings/credits_screen.h"
#include "game/ui/settings/language_switch_button.h"
#include "game/ui/shell/back_key.h"
#include "game/ui/shell/version_text.h"
#include "game/ui/shell/window_access_btn.h"

namespace QovGameLogic {
namespace {

constexpr float RowHeight = 132;
// Shared by the rows' buttons, so that they line up in one column.
const Placement SwitchPlace = Place::Right(kit::Gap, 320, 100);

/// A row with its name on the left and its button on the right.
kit::StyledButton& AddSetting(Node& body, const std::string& key, kit::ButtonDesc button) {
    Node& row = kit::ListRow(body, {.name = button.name + "Row", .place = kit::FullWidth(body, RowHeight)}).node();
    kit::Label(row, {.place = Place::Left(kit::Margin, 400, RowHeight), .key = key, .align = TextAlign::Left});
    // Overrides any place in the caller's description, so setting one there has no effect.
    button.place = SwitchPlace;
    return kit::Button(row, button);
}

void BuildSwitches(Node& body, ConfigurationScreen& screen) {
    using Screen = ConfigurationScreen;
    screen.musicButton =
        AddSetting(body, "SettingsMusic",
                   {.name = "MusicButton", .icon = "music-note", .onClick = Bind(screen, &Screen::OnClickMusic)});
    screen.audioButton =
        AddSetting(body, "SettingsSound",
                   {.name = "SoundButton", .icon = "volume-high", .onClick = Bind(screen, &Screen::OnClickSound)});
    // Has no label key, because RefreshPushNotificationColor writes the label from the present
    // state.
    screen.notificationButton = AddSetting(
        body, "SettingsReminders", {.name = "RemindersButton", .onClick = Bind(screen, &Screen::OnClickNotification)});
    // The parent is the whole row, so hiding the container takes the setting's name away together
    // with its button.
    screen.notificationsContainer = screen.notificationButton->node().Parent();

    // Sits on the screen's node and not on the row, and reaches the row only through the subtitle,
    // which is the button's own label.
    auto& language = screen.node().Add<LanguageSwitchButton>();
    language.subtitle = AddSetting(body, "SettingsLanguage",
                                   {.name = "LanguageButton",
                                    .tone = kit::Tone::Secondary,
                                    .onClick = Bind(language, &LanguageSwitchButton::SwitchLanguage)})
                            .label;

    // The label is left out here as well: OnConfigSocialNetworkButton fills it in. With
    // HideSocialNetwork set that is not called on a refresh, and Start hides the row.
    screen.socialNetworkButton =
        AddSetting(body, "SettingsFriends",
                   {.name = "SocialButton", .onClick = Bind(screen, &Screen::OnClickSocialNetworkConnect)});
    screen.socialContainer = screen.socialNetworkButton->node().Parent();
}

void BuildGamesService(Node& body) {
    using Social = SocialButtonBehaviour;
    // Added to the body that holds the rows, and shared by the login button and the two buttons
    // below it.
    auto& social = body.Add<Social>();
    social.button = AddSetting(body, "SettingsGamesService",
                               {.name = "GamesServiceButton", .onClick = Bind(social, &Social::LoginClick)});

    Node& screens = kit::Row(body, {.name = "GamesServiceScreens", .place = kit::FullWidth(body, 110)});
    // Each button takes 390, so the pair needs 780 of the row's width, besides any space between
    // them.
    const Placement half = Place::Size(390, 104);
    kit::SecondaryButton(screens, {.name = "AchievementsButton",
                                   .place = half,
                                   .key = "AchievementsTitle",
                                   .icon = "star",
                                   .onClick = Bind(social, &Social::OpenAchievment)});
    kit::SecondaryButton(screens, {.name = "LeaderboardsButton",
                                   .place = half,
                                   .key = "LeaderboardsTitle",
                                   .icon = "poll",
                                   .onClick = Bind(social, &Social::ShowLeaderBoard)});
}

constexpr float LogoHeight = 260;

// Returns the window's root, which the caller must store as creditsScreen: opening and closing the
// credits both go through that field.
Node& BuildCredits(Node& parent, ConfigurationScreen& screen) {
    const kit::ModalParts modal = kit::Modal(parent, {.name = "Credits",
                                                      .title = "SettingsCredits",
                                                      .bodyHeight = 900,
                                                      .onClose = Bind(screen, &ConfigurationScreen::BackToConfigMenu)});
    // Gives the close button the back key too, so leaving that way also runs BackToConfigMenu and
    // brings the settings back.
    AddBackKey(*modal.close);
    // The logo stands over the roll rather than in it: rolled away, the room that it took stood bare at the window's
    // top while the lines went on below it.
    kit::Logo(modal.body, Place::Top(0, 600, LogoHeight));
    // Starts below the logo, at its 260 plus one gap, and fills the rest of the body. A change of
    // LogoHeight moves both.
    const kit::ScrollParts roll =
        kit::ScrollList(modal.body, {.place = Place::Fill(0, LogoHeight + kit::Gap, 0, 0), .spacing = kit::Gap});
    // Must sit on the view's node, because CreditsScreen measures its own node as the window
    // through which the lines pass.
    auto& credits = roll.view.node().Add<CreditsScreen>();
    credits.content = roll.content;
    // Matters to a repeating roll alone: CheckMovement rewinds at the bottom, and does nothing
    // while repeat is false, as it is here.
    roll.view.onScrolled.Add(&credits, Bind(credits, &CreditsScreen::CheckMovement));

    // Each name makes two text keys: "Fonts" gives "CreditsFonts" for the heading and
    // "CreditsFontsText" for the lines under it. A new part needs both.
    for (const std::string part : {"Game", "Fonts", "Pictograms", "Sound", "Libraries", "Thanks"}) {
        kit::Heading(roll.content, {.key = "Credits" + part, .color = kit::Volt});
        kit::Body(roll.content, {.key = "Credits" + part + "Text"});
    }
    // Room after the last line. CreditsScreen stops at nine tenths of the content's height less
    // the window's: 3000 in a window of 600 stops once past 2100, where the true end is 2400. The
    // spacer lets that missing tenth fall partly on empty space.
    kit::Spacer(roll.content, 200);
    modal.root.SetActive(false);
    return modal.root;
}

} // namespace

Node& BuildSettingsPanel(Scene& scene) {
    Node& panel =
        kit::Screen(scene, {.name = "Settings", .backdrop = kit::Backdrop::None, .order = kit::Order::Overlay});
    // Switched off before the component is added: its OnEnable would mark the settings as open and
    // refresh buttons that are not wired yet.
    panel.SetActive(false);
    auto& screen = panel.Add<ConfigurationScreen>();
    // The offline edition has no service to find friends through, so its connect button could only fail.
    screen.HideSocialNetwork = AppEventsController::OfflineMode();

    const kit::ModalParts modal =
        kit::Modal(panel, {.title = "SettingsTitle", .tone = kit::Tone::Secondary, .closable = true});
    // Closes the whole panel and not just the modal, so the component is disabled with it and
    // OPENED falls back to false.
    auto& close =
        modal.close->node().Add<WindowAccessBTN>(WindowAccess{.window = panel, .opening = false, .isBackButton = true});
    modal.close->sound.clear();
    modal.close->wired.Add(&close, Bind(close, &WindowAccessBTN::OnClick));

    BuildSwitches(modal.body, screen);
    // Left out entirely when social features are disabled; ConfigurationScreen holds no reference
    // to these rows, so nothing has to check for them.
    if (!AppEventsController::Settings().DisableSocial) BuildGamesService(modal.body);
    // Built in every edition, as ConfigurationScreen::Start decides whether it shows.
    screen.ExitButton = kit::Button(modal.body, {.name = "ExitButton",
                                                 .key = "Exit",
                                                 .tone = kit::Tone::Alert,
                                                 .onClick = ConfigurationScreen::OnExitClick})
                            .node();
    kit::Caption(modal.body, {.name = "Version", .text = "-"}).node().Add<VersionText>();
    kit::SecondaryButton(modal.actions, {.name = "CreditsButton",
                                         .key = "SettingsCredits",
                                         .onClick = Bind(screen, &ConfigurationScreen::OnClickCredits)});
    kit::SecondaryButton(
        modal.actions,
        {.name = "MoreGamesButton", .key = "SettingsMoreGames", .onClick = ConfigurationScreen::OnClickMoreGames});

    // The modal's root and not the panel: hiding the panel would take the credits and the
    // component down with it.
    screen.settingsWindow = modal.root;
    // Built under the panel, beside the settings' window, so that it can show while that window is
    // hidden.
    screen.creditsScreen = BuildCredits(panel, screen);
    return panel;
}

} // namespace QovGameLogic
