/*
 * Runs both halves of a tournament match, with the static TournamentState carrying the progress
 * from one scene load to the next. In Showing, Start sets up the replay and its panel; when the
 * ball lies still, FinishedState stores the score to beat, moves to Playing and loads the scene
 * again. The new controller then finds Playing and sets up the player's run with the versus bar.
 * The end of that run sets End and shows the results.
 */
#include "game/match/controllers/tournament_game_controller.h"

#include "game/app/transition/loading_controller.h"
#include "game/characters/animation/animation_controller.h"
#include "game/competitions/tournaments/tournament_manager.h"
#include "game/data/constants.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/hud/actor_name_label.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/progress/challenge_progression.h"
#include "game/match/rules/scoring.h"
#include "game/progression/stars/star_names.h"
#include "game/ui/localization/localization_manager.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

// Dereferences RunningTournament without a test, so a tournament must be running whenever this is
// called. Start tests the pointer before it loads the trick.
const auto& Entry() {
    return *Tournament::TournamentManager::RunningTournament;
}

} // namespace

void TournamentGameController::Start() {
    InitializeVariables();
    // After End, or without a tournament, no trick is loaded here, and IsPlayable judges trickList
    // as it stands.
    if (TournamentState != TournamentStates::End && Tournament::TournamentManager::RunningTournament)
        LoadTournamentTrick();
    if (!IsPlayable(trickList)) return AbandonMatch();
    if (TournamentState == TournamentStates::Showing) {
        HandleShowingTournament();
    } else {
        HandlePlayingTournament();
    }
    InitializeAndSetTrickMovment();
    HandleCurrentActor();
    AnimationController::instance()->SetupAnimationController();
    HandleScenario();
    HandleLastSettingsOnStart();
}

void TournamentGameController::LoadTournamentTrick() {
    trickList = TrickData::LoadOnDemandTrickList(Entry().trick_to_play);
}

// Reads trickList, so the trick must be loaded first. The score is worked out afresh from the
// entry's mementos and level, which lets each half obtain it without the other.
int TournamentGameController::ScoreToBeat() const {
    return CalculateScore(trickList, Entry().trick_mementos, Entry().tricks_level);
}

void TournamentGameController::HandleShowingTournament() {
    currentMode = GameMode::ShowingChallenge;
    // Asking for the location uses up the tournament's marker; put it back, or the panel would name another place.
    const std::string marker = scenarioToBeLoaded;
    const std::string location = PlayedAt(GetCurrentScenario());
    scenarioToBeLoaded = marker;

    const ActorList star = Entry().actor_to_play;
    UIController* hud = UIController::instance();
    hud->SetupPreGameReplayUIAvatar(Constants::GetActor2DSprite(star));
    hud->SetupPreGameReplayUI(location, trickList, {}, DisplayNameOf(star), LocalizedDigits(ScoreToBeat()), true);
    hud->ShowPreGameReplayUI();
}

void TournamentGameController::HandlePlayingTournament() {
    currentMode = GameMode::ChallengeReceived;
    ConfigurePlayerFirst({});
    m_challengerStepScores = CalculateScoreByStep(Entry().trick_mementos, ScoreToBeat());
    if (!m_challengerStepScores.empty()) {
        // The opponent's last points come first, so that its total is known before the player's last movement.
        m_challengerStepScores.front() += m_challengerStepScores.back();
        // Steps worth 100, 200 and 300 become 400, 200 and 0, still 600 in total.
        m_challengerStepScores.back() = 0;
    }
    CreateChallengeBar();
    challengeProgressionBar->Initialize(platform::Preferences::GetString("AVATAR_URL"),
                                        Constants::GetActor2DSprite(Entry().actor_to_play), 0);
}

void TournamentGameController::InstantiateActorAndGenerateMementosShowingChallenge() {
    SetupPerformer(Entry().actor_to_play, Entry().trick_mementos);
}

void TournamentGameController::GetCurrentCardModel() {
    UseCardOfLevel(Entry().tricks_level);
}

void TournamentGameController::FinishedState() {
    // The End test keeps a finished match from showing its results a second time.
    if (!ball->onGround || TournamentState == TournamentStates::End) return;
    HandleStopCallingFinishedState();
    if (TournamentState == TournamentStates::Showing) {
        EnemyScore = ScoreToBeat();
        // The state must change before the scene loads, because the next controller's Start
        // chooses its half by it. Being static, it outlasts this controller, as EnemyScore does.
        TournamentState = TournamentStates::Playing;
        LoadingController::AnimationIn("GameScene");
    } else {
        TournamentState = TournamentStates::End;
        currentMode = GameMode::Tournament;
        // As any match's end, so that the replay behind the results draws none of the match's marks.
        MarkGameOver();
        ShowResults();
    }
}

} // namespace QovGameLogic
