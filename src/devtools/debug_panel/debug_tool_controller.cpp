/*
 * Changes the running game's physics, clock, quality and aids for debugging, and asks the backend
 * for test grants. Start applies the stored settings and keeps the panel through scene changes;
 * presses on the strip then open it. An edit takes effect when it ends and a switch when it is
 * pressed. Closing stores gravity, time scale, the frame rate display and touch side detection,
 * while the two feedback switches store themselves at each press. The time steps and the quality
 * level are not stored here and last only for the run.
 */
#include "devtools/debug_panel/debug_tool_controller.h"

#include <cmath>

#include "devtools/debug_panel/frame_rate_display.h"
#include "devtools/debug_panel/log_viewer.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/quality.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/data/game_settings.h"
#include "game/economy/ads/double_coin_manager.h"
#include "game/economy/purchases/purchase_steps.h"
#include "game/progression/champions/champion_manager.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/badges/in_game_notification_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

// Settings are stored under these names, so renaming one loses what players of a development build
// have saved under it.
constexpr const char* FpsKey = "fpsValue";
constexpr const char* GravityKey = "gravityValue";
constexpr const char* TimescaleKey = "timescaleValue";
constexpr const char* TouchSideKey = "detectTouchSideValue";
constexpr const char* BallFeedbackKey = "showBallFeedback";
constexpr const char* TapFeedbackKey = "showTapFeedback";

/// A field that does not hold a finite number is not applied: it shows the value in force again.
std::optional<float> NumberIn(InputField& field, float current) {
    // With a scale of 0.5 in force, an entry that cannot be read returns nothing and the field
    // shows 0.5 again. Infinities and NaN are refused too, as they would spoil the clock or the
    // physics.
    const std::optional<float> number = ParseFloat(field.Value());
    if (number && std::isfinite(*number)) return number;
    field.SetValue(ToText(current), Notify::No);
    return std::nullopt;
}

/// The first word names what a press will do: hide an aid that is on.
std::string SwitchLabel(bool on, std::string_view whenOn, std::string_view whenOff, std::string_view aid) {
    // Nothing is put between the two words, so one of them must bring the space: "Hide" with "
    // TapFeedback", or "MOSTRAR " with "FRAMERATE".
    return Format("{0}{1}", on ? whenOn : whenOff, aid);
}

// `setting` refers to the game's own flag, so the game sees the change at once. From off, a press
// turns it on, stores 1 and labels the button "Hide BallFeedback". It is saved here because
// SaveSettings leaves these two switches out.
void SetSwitch(bool& setting, const char* key, Text& label, std::string_view aid) {
    setting = !setting;
    Preferences::SetInt(key, setting ? 1 : 0);
    Preferences::Save();
    label.SetText(SwitchLabel(setting, "Hide", "Show", aid));
}

} // namespace

DebugToolController* DebugToolController::instance() {
    // Inactive nodes are searched as well, so the panel can be found before it has woken or while
    // it is switched off.
    if (!m_instance) m_instance = FindComponent<DebugToolController>(Inactive::Include);
    return m_instance.Get();
}

void DebugToolController::Wake() {
    // The player's program has none of this, and a development build that says otherwise keeps it out too.
    if (!platform::Device::Facts().isDebugBuild) return node().Destroy();
    // The first panel to wake stays and a later one removes itself. If instance() has already
    // found this one, the test below still lets it stay.
    if (!m_instance) m_instance = this;
    if (m_instance.Get() != this) node().Destroy();
}

void DebugToolController::Start() {
    // A panel that took itself away on waking must not apply the stored settings either.
    if (node().IsDoomed()) return;
    // Applies the stored settings to the game as well as to the fields, so they hold from the
    // start of the run though the panel is closed.
    LoadSettings();
    debugPanel->SetActive(false);
    debugButton->SetActive(true);
    node().MakePersistent();
    // Comes after LoadSettings, so the stored settings stay in force even where the panel itself
    // is not kept.
    if (!activeDebug) node().Destroy();
}

void DebugToolController::ShowDebugScreen() {
    // Were PressesToOpen 3, the first two presses would only count, the third would open the
    // panel, and further ones would do nothing until ExitDebugScreen sets the count to 0. No time
    // limit applies between presses.
    if (openClickCount >= PressesToOpen) return;
    if (++openClickCount < PressesToOpen) return;
    debugPanel->SetActive(true);
    // Stored gravity and time scale are applied again here, replacing what the game has set in the
    // meantime.
    LoadSettings();
}

void DebugToolController::ExitDebugScreen() {
    debugPanel->SetActive(false);
    // Takes over the field's time scale before saving, so that what is stored is also what is in
    // force.
    if (const auto scale = NumberIn(*timescale, Time::Scale())) Time::SetScale(*scale);
    openClickCount = 0;
    SaveSettings();
}

void DebugToolController::ChangeGravity() {
    if (const auto vertical = NumberIn(*gravity, Physics::CurrentGravity().y)) ChangeGravity(*vertical);
}

// Changes the vertical part only and keeps any sideways pull. LoadSettings uses it too, with the
// stored value.
void DebugToolController::ChangeGravity(float newGravity) {
    Vec3 current = Physics::CurrentGravity();
    current.y = newGravity;
    Physics::SetGravity(current);
}

void DebugToolController::ChangeTimesacle() {
    if (const auto scale = NumberIn(*timescale, Time::Scale())) Time::SetScale(*scale);
}

// Sets the clock's fixed step; no bounce threshold is involved.
void DebugToolController::SaveBounceThreshold() {
    if (const auto step = NumberIn(*timeStep, Time::FixedDelta())) Time::SetFixedDelta(*step);
}

// Sets the longest step that the clock allows; no sleep threshold is involved.
void DebugToolController::SaveSleepThreshold() {
    if (const auto longest = NumberIn(*maximumTimestep, Time::MaximumDelta())) Time::SetMaximumDelta(*longest);
}

void DebugToolController::ShowFramerate() {
    // The node's state is the setting, and SaveSettings stores it once the panel closes.
    fps->node().SetActive(!fps->node().IsActive());
    UpdateLabels();
}

void DebugToolController::ToggleTouchSideDetection() {
    GameSettings::detectTouchSide = !GameSettings::detectTouchSide;
    UpdateLabels();
}

void DebugToolController::ShowBallFeedback(Text& label) {
    SetSwitch(GameSettings::showBallFeedback, BallFeedbackKey, label, " BallFeedback");
}

void DebugToolController::ShowTapFeedback(Text& label) {
    SetSwitch(GameSettings::showTapFeedback, TapFeedbackKey, label, " TapFeedback");
}

void DebugToolController::NextQualitySettings() {
    const int levels = static_cast<int>(Quality::Levels().size());
    // Wraps round after the last level: with 3 levels, 2 is followed by (2 + 1) % 3 = 0. The list
    // must hold at least one level.
    Quality::SetLevel((Quality::Level() + 1) % levels);
    UpdateLabels();
}

void DebugToolController::CallReporter() {
    reporter->Show();
    ExitDebugScreen();
}

void DebugToolController::ChangeConnectionState() {
    NetworkManager::instance()->SetDebugConnectState();
    UpdateLabels();
}

void DebugToolController::DeleteNotifications() {
    InGameNotificationController::DeleteNotifications();
}

void DebugToolController::CleanPlayerPrefs() {
    // Clears every preference, not just the panel's. The values in force stay as they are, and
    // closing the panel stores its own settings anew.
    Preferences::DeleteAll();
    DeleteNotifications();
}

void DebugToolController::ResetTutorial() {
    Preferences::DeleteAll();
    // The second call is made from the first one's reply, so the new player is customized only
    // after the reset has been answered. The program quits on the second reply, as quitting
    // earlier could cut the chain short.
    BackendController::Call(protocol::functions::ResetTutorialPlayer, [](const std::string*) {
        Log::Error("RESET ENDED");
        BackendController::Call(protocol::functions::CustomizeNewPlayer, [](const int*) {
            Log::Error("SKINS GRANT ENDED");
            Application::Quit();
        });
    });
}

void DebugToolController::PassTutorial() {
    Preferences::DeleteAll();
    BackendController::Call(protocol::functions::PassTutorial, [](const std::string*) { Application::Quit(); });
}

void DebugToolController::RandomizeDailyChallengeTasks() {
    DailyChallengeController::RandomizeDailyChallengeTasks();
}

void DebugToolController::PlayChampion() {
    // Closes the panel first, so its settings are stored and it does not cover the champion
    // screen. Without a main menu, closing is all that happens.
    ExitDebugScreen();
    if (AppMainMenu::Instance) AppMainMenu::ChampionClick();
}

void DebugToolController::PassChampion() {
    ChampionManager::TestSave();
}

void DebugToolController::HandleCoins() {
    HandleCurrency(protocol::Currency::Coins, OfferedAmount("debugCoins"));
}

void DebugToolController::HandleGems() {
    HandleCurrency(protocol::Currency::Gems, OfferedAmount("debugGems"));
}

void DebugToolController::HandleCurrency(const std::string& currency, int quantity) {
    // The grant stands whether or not the panel does.
    BackendController::Call(protocol::functions::GiveCoinGem,
                            [](const protocol::GrantReply* reply) {
                                // The cast to void lets the alert and the early return share one
                                // statement in a callback that returns nothing. An unpaid grant
                                // leaves the profile view untouched.
                                if (!protocol::GrantReply::Paid(reply))
                                    return void(AlertBox::Alert("Error", "Error on Give Coins or Gems"));
                                ProfileView::Refresh();
                            },
                            {.currency = currency, .quantity = quantity});
}

void DebugToolController::HandleCards() {
    BackendController::Call(protocol::functions::ReleaseAllCards, [](const std::string* reply) {
        // The null test has to come first, as the text is read only if there is a reply. Anything
        // but exactly "ok" counts as a failure.
        if (!reply || *reply != "ok") return void(AlertBox::Alert("Error", "Error on Give Cards"));
        AlertBox::Alert("New Cards", "Restart the app to load your new cards!", AlertBox::ALERT_OK, Application::Quit);
    });
}

void DebugToolController::GiveDoubleCoinsUsingLootBoxNow() {
    // The alert waits for the callback, since the number of coins is known only then.
    DoubleCoinManager::GiveDoubleCoinsImmediatly("commonTraining", "bronze", [](int coins) {
        AlertBox::Alert(Localized("Wow"), Localized("YouGained", coins), AlertBox::ALERT_OK, {}, {}, {}, true);
    });
}

void DebugToolController::GiveDoubleCoinsPerTime() {
    DoubleCoinManager::GivePlayerDoubleCoinPerTime([](bool started) {
        AlertBox::Alert(Localized("Wow"), Localized("GiveDoubleCoinPerTimeAlertText") + ToText(started));
    });
}

// A setting without a stored key keeps the value in force. Fields are filled without notice, so
// that showing a value does not set off the handlers that apply it.
void DebugToolController::LoadSettings() {
    if (Preferences::HasKey(FpsKey)) fps->node().SetActive(Preferences::GetInt(FpsKey) != 0);
    timeStep->SetValue(ToText(Time::FixedDelta()), Notify::No);
    maximumTimestep->SetValue(ToText(Time::MaximumDelta()), Notify::No);

    // Applied before the field is filled, so the field shows the gravity that is now in force.
    if (Preferences::HasKey(GravityKey)) ChangeGravity(Preferences::GetFloat(GravityKey));
    gravity->SetValue(ToText(Physics::CurrentGravity().y), Notify::No);

    if (Preferences::HasKey(TimescaleKey)) {
        Time::SetScale(Preferences::GetFloat(TimescaleKey));
        // Read back from the clock rather than from the preferences, so the game's initial scale
        // equals the one that the clock really took.
        GameSettings::initial_timescale = Time::Scale();
    }
    // With nothing stored, the field shows the game's initial scale and not the clock's present
    // one, which may be slowed or stopped at that moment.
    timescale->SetValue(ToText(Preferences::HasKey(TimescaleKey) ? Time::Scale() : GameSettings::initial_timescale),
                        Notify::No);

    if (Preferences::HasKey(TouchSideKey)) GameSettings::detectTouchSide = Preferences::GetInt(TouchSideKey) != 0;
    if (Preferences::HasKey(BallFeedbackKey))
        GameSettings::showBallFeedback = Preferences::GetInt(BallFeedbackKey) == 1;
    if (Preferences::HasKey(TapFeedbackKey)) GameSettings::showTapFeedback = Preferences::GetInt(TapFeedbackKey) == 1;
    UpdateLabels();
}

void DebugToolController::SaveSettings() {
    Preferences::SetInt(FpsKey, fps->node().IsActive() ? 1 : 0);
    Preferences::SetFloat(GravityKey, Physics::CurrentGravity().y);
    // An unreadable field is reset to the scale in force, and that same scale is stored in its
    // place.
    Preferences::SetFloat(TimescaleKey, NumberIn(*timescale, Time::Scale()).value_or(Time::Scale()));
    Preferences::SetInt(TouchSideKey, GameSettings::detectTouchSide ? 1 : 0);
    Preferences::Save();
}

// Works from the present state and not from what was pressed, so it can be called after any
// change, or twice, with the same result.
void DebugToolController::UpdateLabels() {
    fpsButtonText->SetText(SwitchLabel(fps->node().IsActive(), "ESCONDER ", "MOSTRAR ", "FRAMERATE"));
    touchSideText->SetText(SwitchLabel(GameSettings::detectTouchSide, "DESATIVAR", "ATIVAR", " TOUCH SIDE"));
    showBallFeedbackText->SetText(SwitchLabel(GameSettings::showBallFeedback, "Hide", "Show", " BallFeedback"));
    showTapFeedbackText->SetText(SwitchLabel(GameSettings::showTapFeedback, "Hide", "Show", " TapFeedback"));
    qualitySettingsButton->SetText(Format("{0} Quality", Quality::Current().name));
    connectionText->SetText(NetworkManager::instance()->IsConnected() ? "Connected =)" : "Disconnected =(");
}

} // namespace QovGameLogic
