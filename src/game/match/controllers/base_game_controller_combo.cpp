// Feeds the combo bar, and hands the match to the mini-game that a full bar earns.

#include "base/package.h"
#include "game/characters/animation/animation_controller.h"
#include "game/data/data_controller.h"
#include "game/match/ball/ball_animation.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/combo/combo_controller.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/input/input_controller.h"
#include "game/modes/mini_games/mini_game_controller.h"
#include "game/tricks/cards/card_model.h"

namespace QovGameLogic {

// Both indexes must name the second star, so the bar is not shown while that star still holds the
// ball but the trick already belongs to index 0. A bar that is already up, or a spent m_onlyOnce,
// also stops it, so repeated calls are harmless.
void BaseGameController::HandleStartComboOnMultiplayer() {
    constexpr int SummonedStar = 1;
    // The summoned star keeps the ball for a moment after its trick, which earns no new bar.
    if (selectedActor == SummonedStar && ActorOfCurrentTrick() == SummonedStar && ComboController::ComboIsNull() &&
        !m_onlyOnce) {
        HandleComboBar(actors[SummonedStar]);
    }
}

void BaseGameController::HandleComboBar(const Actor& actor) {
    if (!isReplay) ComboController::Show(TrickData::GetCardModel(actor.type));
}

// Does nothing without a bar: the null check has to come before Instance is used.
void BaseGameController::HandleComboHit(BallHitRange grade) {
    if (!isReplay && !ComboController::ComboIsNull()) ComboController::Instance->HitCombo(grade);
}

// Returns true only when a full bar has been told to run its combo, with StartSpecials as the
// callback that receives the chosen mini-game.
bool BaseGameController::HandleStartMiniGame() {
    if (isReplay || ComboController::ComboIsNull()) return false;
    const auto state = ComboController::Instance->ComboState;
    // A full bar after the one mini-game has been spent falls through to the lines below and
    // counts as no start.
    if (state == ComboController::ComboStates::AllDone && !m_onlyOnce) {
        ComboController::Instance->DoCombo(Bind(this, &BaseGameController::StartSpecials));
        return true;
    }
    // A bar in ComboTime stays up, and in a champion stage the bar is never hidden here.
    if (!IsChampionStage() && state != ComboController::ComboStates::ComboTime) ComboController::Hide();
    return false;
}

void BaseGameController::StartSpecials(MiniGames minigame) {
    // Sets the flag and reads its old value in one step, so a second callback leaves before it can
    // touch the movement or the ball.
    if (std::exchange(m_onlyOnce, true)) return;
    DataController::Add(m_miniGameData);
    if (minigame == MiniGames::Technique) return StartTechniqueMiniGame();
    StartMiniGame(minigame);
}

void BaseGameController::StartTechniqueMiniGame() {
    // The tricks that content/tricks marks for the technique mini-game.
    static const auto stalls = FromJson<std::vector<int>>(Package::ReadJson("Tricks/techniqueStalls.json"));
    // Only currentMovement is swapped. The current trick and the trick and movement indexes stay,
    // which keeps the match's place in its list. The picked trick must have at least one movement.
    currentMovement = TrickData::LoadTrickByID(Random::Shared().Pick(stalls))->movementList.front();
    m_isSpecialStall = true;
    // The extra stall is no movement of the match.
    --m_currentTotalMovmentIndex;
}

void BaseGameController::StartMiniGame(MiniGames miniGame) {
    RemoveTapMarker();
    UIController::instance()->showFeedbackButton(false);
    ball->StopBall();
    ball->ResetBall(false);
    // While this is set AnimationKick returns at once, so an animation that runs out cannot kick
    // the ball during the mini-game.
    m_waitingChangeState = true;
    currentState = GameState::Game;
    MiniGameController::Show(Guard(this,
                                   [this, miniGame] {
                                       MiniGameController::Hide(miniGame);
                                       // Has to be cleared before EndSpecialMovement, whose
                                       // closing AnimationKick would otherwise return without
                                       // kicking.
                                       m_waitingChangeState = false;
                                       inputController->state = InputState::ValidInput;
                                       currentState = GameState::PreGame;
                                       ball->RestartBall();
                                       EndSpecialMovement();
                                   }),
                             miniGame);
}

void BaseGameController::EndSpecialMovement() {
    ReleaseBall();
    BallFollower()->isControllerdMovement = false;
    AnimationController::instance()->SetAnimSpeeds(1);
    CalculateScore();
    ShowScore();
    inputController->endedMovement();
    // This can finish the match, so the state is tested again before the ball is played on.
    EndTrick();
    if (currentState == GameState::Finished) return;
    ball->goingDown = false;
    AnimationKick();
}

} // namespace QovGameLogic
