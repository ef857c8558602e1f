/*
 * Builds the scene that PauseBTN lays over a frozen match. One PauseScreen component holds the
 * behaviour, and the builder creates the widgets, binds the buttons to its methods and hands it
 * references to the nodes it later shows or hides. The sound switches bypass it and call the
 * SoundManager directly.
 */
#include "game/kit/kit.h"
#include "game/match/pause/pause_screen.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {
namespace {

// The volume setter is passed as a member pointer, so one helper serves both music and sound. The
// switch knows only off and on: a volume of 0.4 shows as on, and switching it off and on again
// gives 1.
void AddSwitch(Node& body, const std::string& name, std::string key, std::string icon, float volume,
               void (SoundManager::*setVolume)(float)) {
    Node& row = kit::ListRow(body, {.name = name + "Row"}).node();
    kit::Icon(row, {.place = Place::Left(28, 64, 64), .icon = std::move(icon), .color = kit::Mute});
    kit::Label(row, {.place = Place::Left(116, 340, 70), .key = std::move(key), .align = TextAlign::Left});
    kit::Toggle(row,
                {.name = name, .place = Place::Right(26, 160, 80), .on = volume > 0, .onChanged = [setVolume](bool on) {
                     (SoundManager::instance()->*setVolume)(on ? 1 : 0);
                 }});
}

void BuildPauseScene(Scene& scene) {
    // Above a lesson's messages, which wait like everything else.
    Node& screen =
        kit::Screen(scene, {.name = "PauseScreen", .backdrop = kit::Backdrop::None, .order = kit::Order::Tutorial + 1});
    auto& pause = screen.Add<PauseScreen>();
    kit::Blocker(screen);
    pause.countDownText = kit::Number(
        screen,
        {.name = "CountDown", .place = Place::Top(420, 400, 340), .size = 320, .color = kit::Volt, .outlined = true});
    // Hidden until the countdown starts, since the panel has the screen to itself first.
    pause.countDownText->node().SetActive(false);

    auto modal = kit::Modal(screen, {.title = "PauseTitle", .tone = kit::Tone::Secondary, .width = 780});
    pause.panel = modal.root;
    const SoundManager& sound = *SoundManager::instance();
    AddSwitch(modal.body, "MusicToggle", "PauseMusic", "music-note", sound.musicVolume,
              &SoundManager::OnChangeMusicVolume);
    AddSwitch(modal.body, "SoundToggle", "PauseSound", "volume-high", sound.audioVolume,
              &SoundManager::OnChangeAudioVolume);

    // Returns the button's node because PauseScreen decides in Start which ways out to show. The
    // click handler is bound to the component and not to this lambda, whose reference captures end
    // with the build.
    const auto wayOut = [&](std::string name, std::string key, std::string icon,
                            void (PauseScreen::*leave)()) -> Node& {
        return kit::SecondaryButton(modal.body, {.name = std::move(name),
                                                 .place = Place::Size(520, 112),
                                                 .key = std::move(key),
                                                 .icon = std::move(icon),
                                                 .onClick = Bind(pause, leave)})
            .node();
    };
    pause.retryButton = wayOut("RetryButton", "PauseRetry", "replay", &PauseScreen::Retry);
    pause.tricksManagerButton = wayOut("TricksButton", "PauseTricks", "cards", &PauseScreen::TricksManager);
    pause.backButton = wayOut("BackButton", "PauseLeave", "crown", &PauseScreen::OnClickBackToMenu);
    kit::Button(modal.actions, {.name = "ResumeButton",
                                .place = Place::Size(560, 140),
                                .key = "PauseResume",
                                .icon = "play",
                                .onClick = Bind(pause, &PauseScreen::DeactivePause)});
}

// The name has to match the one PauseBTN loads and unloads, or the pause would freeze the match
// with no overlay to leave it by.
const SceneRegistration registration{"PauseScene", BuildPauseScene};

} // namespace
} // namespace QovGameLogic
