/*
 * Takes a mini-game from `Show` to the hand-back. `Show` keeps the callback in static state, which
 * outlives the scene change, and loads the scene. The intro's trigger then fires twice: first to
 * put up the stage and hide the location, then to let play begin. `RunClock` reports the end of
 * play, `Callback` starts the closing transition, and that transition's trigger runs `HandBack`,
 * which restores the location, passes on the score and calls back.
 */
#include "game/modes/mini_games/mini_game_controller.h"

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/kit/views/motion.h"
#include "game/match/ball/ball_feedback.h"
#include "game/match/combo/combo_controller.h"
#include "game/match/combo/score_pooling_system.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"
#include "game/modes/mini_games/mini_game_stage.h"
#include "game/modes/mini_games/scenary_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/shell/generic_event_trigger.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {
namespace {

constexpr int BallHitSounds = 6;

const char* SceneOf(MiniGames minigame) {
    if (minigame == MiniGames::Technique) return nullptr;
    // Whatever is neither `Technique` nor `Speed` gets the skill scene.
    return minigame == MiniGames::Speed ? MiniGameController::SpeedScene : MiniGameController::SkillScene;
}

} // namespace

void MiniGameController::Show(Action callback, MiniGames minigame) {
    // The new callback is dropped too, so the running game keeps the one it was started with.
    if (m_enabled) return;
    m_enabled = isActive = true;
    m_callback = std::move(callback);
    if (const char* scene = SceneOf(minigame)) Scenes::LoadAdditive(scene);
}

void MiniGameController::Hide(MiniGames minigame) {
    m_enabled = isActive = false;
    if (const char* scene = SceneOf(minigame)) Scenes::Unload(scene);
}

bool MiniGameController::IsOn() {
    // Each mini-game's scene holds its controller, whose node may be inactive meanwhile.
    return !Instances<MiniGameController>::All().empty();
}

void MiniGameController::Start() {
    trigger->TriggerEvent.Add(this, Bind(this, &MiniGameController::OnIntroTrigger));
}

void MiniGameController::OnIntroTrigger() {
    // The first firing finds false and goes on to set the stage; the second finds true and ends
    // the intro.
    if (std::exchange(m_staged, true)) return IntroAnimCompleted();
    SpawnBackgroundAnim();
    if (ScenaryController::instance) ScenaryController::instance->HideScenary();
}

void MiniGameController::SpawnBackgroundAnim() {
    m_stageBG = AddMiniGameStage(Camera::Main()->node(), stageColor);
}

void MiniGameController::IntroAnimCompleted() {
    m_introState = false;
    minigameUI->SetActive(true);
}

bool MiniGameController::RunClock() {
    if (m_introState || m_ended) return false;
    m_movementDelay += Time::Delta();
    if (ComboController::Instance) ComboController::Instance->ComboTime(m_movementDelay, m_movementDuration);
    // Stores the result as well as returning it, so the next call stops at the check above and the
    // end is reported once. With a duration of 10, a frame that goes from 9.99 to 10.01 returns
    // true.
    return m_ended = m_movementDelay >= m_movementDuration;
}

void MiniGameController::IncrementScore() {
    SoundManager::instance()->PlaySound(Format("ball_hit{0}", Random::Shared().Range(1, BallHitSounds + 1)));
    AddScore(ScoreIncrement, LocalizedDigits(ScoreIncrement));
}

void MiniGameController::AddScore(int points, const std::string& popUp) {
    Score += points;
    m_scoreText->SetText(LocalizedDigits(Score));
    kit::Bump(m_scoreText->node());
    m_scorePooling->ShowLabel(popUp);
    // There is no match when the scene was opened by itself.
    if (BaseGameController* match = GameManager::Instance())
        match->HitFeedback(BallHitRange::Perfect, BallFeedback::NoPopUp);
}

void MiniGameController::Callback() {
    // Subscribed before the node is activated, so the listener is in place when the transition
    // starts to play.
    minigameTransition->Get<GenericEventTrigger>()->TriggerEvent.Add(this, Bind(this, &MiniGameController::HandBack));
    minigameTransition->SetActive(true);
}

void MiniGameController::HandBack() {
    // A repeated firing must not add the score to the match twice.
    if (std::exchange(m_handedBack, true)) return;
    if (ScenaryController::instance) ScenaryController::instance->ShowScenary();
    if (m_stageBG) m_stageBG->Destroy();
    if (BaseGameController* match = GameManager::Instance()) match->AddMiniGameScoreToSum(Score);
    ReturnToMatch();
}

void MiniGameController::ReturnToMatch() {
    // Emptied before the call, so that a new callback stored while this one runs is not wiped
    // afterwards.
    if (const Action callback = std::exchange(m_callback, {})) callback();
}

} // namespace QovGameLogic
