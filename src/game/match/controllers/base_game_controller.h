#pragma once

#include "game/prelude.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/characters/animation/actor.h"
#include "game/match/match_types.h"
#include "game/match/rules/care_taker.h"
#include "game/modes/challenges/challenge.h"
#include "game/modes/mini_games/mini_game_intro_data.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {

class BallAnimation;
class BallBehaviour;
class ChallengeProgression;
class GameControllerInspector;
class InputController;
class StarsProgression;
class TutorialManager;
struct CardModel;
struct DeckData;
struct GameConfigs;

/// Drives a match: walks the trick list movement by movement, kicking the ball to each, judging the player's input
/// and scoring it, until the results. docs/match.md draws the state machine.
///
/// The bodies are split by concern over the `base_game_controller_*.cpp` files, in the order of the sections below.
class BaseGameController : public Component {
public:
    ND_MEMBER_ENUM(ChallengeEventEnum, CorrectMovment, FailedMovment);
    /// How one movement went, for the analytics at the finish.
    struct ChallengeEvent {
        ChallengeEventEnum Name;
        MovementType Type;
    };

    /// Whether the player plays the run or a record does.
    struct RunSetup {
        bool isReplay = false;
        /// The run starts over whenever it finishes.
        bool canReplay = false;
        bool loopingReplay = false;
        /// Hides the opponent's panel, which holds the skip button.
        bool hideSkip = true;
        CareTaker careTaker;
    };

    // Written by the menus before the match scene loads.
    static inline bool testing = false;
    static inline const StartState testingAtStart{testing};
    static inline ActorList testingActor = ActorList::Default;
    static inline const StartState testingActorAtStart{testingActor};
    static inline bool isTutorial = false;
    static inline const StartState isTutorialAtStart{isTutorial};
    /// A location's id, or the marker "tournamentScenario" or "starChallengeScenario".
    static inline std::string scenarioToBeLoaded;
    static inline const StartState scenarioToBeLoadedAtStart{scenarioToBeLoaded};

    Ref<GameControllerInspector> InspectorVariables;
    Ref<BallBehaviour> ball;
    Ref<InputController> inputController;
    /// Set by the lessons' controller only.
    Ref<TutorialManager> tutorialManager;
    Ref<StarsProgression> starsProgressionBar;
    Ref<ChallengeProgression> challengeProgressionBar;

    /// The body of the star that the player controls.
    Ref<Node> character;
    /// That star first, then the one that a star trick summons.
    std::vector<Actor> actors;
    /// The index of the star that has the ball.
    int selectedActor = 0;

    TrickList trickList;
    int currentTrickIndex = 0;
    int currentMovementIndex = 0;
    /// Changed through `SetCurrentTrick`.
    TrickPtr currentTrick;
    MovementPtr currentMovement;
    std::shared_ptr<DeckData> currentDeck;
    std::shared_ptr<CardModel> currentCardModel;
    int TotalTrickMovments = 0;
    std::vector<int> challengerTricks;
    /// The grid points that the finger has passed in this swipe.
    std::vector<int> gridPointsPassed;
    CareTaker inputCareTaker;

    GameState currentState = GameState::WaitingForPlayer;
    GameMode currentMode = GameMode::SeeingChallengeResult;
    bool isReplay = false;
    /// Behind the results the camera turns only halfway to a summoned star, towards the middle of the two figures, so
    /// that the player stays in the frame as well.
    bool cameraKeepsPlayer = false;
    /// The record has already tapped for the ball's present flight.
    bool replayInputProcessed = false;
    bool checkGroudCollision = true;
    bool gamePaused = false;
    /// A lesson is holding the stall.
    bool stallPaused = false;

    int scoreCountPlayer = 0;
    int scoreCountChallenger = 0;
    /// The points of the last hit.
    int score = 0;
    /// The streak that picks a Perfect's multiplier.
    int comboCount = 0;
    /// Perfects since the last other grade.
    int movementComboPerfectCount = 0;
    /// Hits since the last miss.
    int movementComboCount = 0;
    /// Misses in this run.
    int m_missOnSequence = 0;
    /// The run has had a grade other than Perfect.
    bool m_playerAlreadyMissComboPerfect = false;
    int championPoints = 0;
    int TargetScore = 0;

    // What the results report: hits by grade, and misses by kind.
    int RegularJungles = 0;
    int ExcelenteJungles = 0;
    int PerfectJungles = 0;
    int MissJungleLate = 0;
    int MissJungleWrong = 0;
    int MissStall = 0;
    int MissTrickSpecial = 0;
    int MissTrickStall = 0;

    void Wake() override;
    void Start() override;
    void Update() override;

    [[nodiscard]] const GameConfigs& Config() const;
    [[nodiscard]] MovementPtr GetCurrentMovement() const { return currentMovement; }
    [[nodiscard]] bool CurrentMovementIs(MovementType type) const;
    /// The body of the star that has the ball.
    [[nodiscard]] Node* GetCurrentActorGO() const;
    /// The camera rig's turn at `eye` towards a star who stands at `star` (see `cameraKeepsPlayer`).
    [[nodiscard]] Vec3 CameraTurnTowards(Vec3 eye, Vec3 star) const;
    /// A target point of the star that has the ball, or null.
    [[nodiscard]] Node* FindBodyPart(const std::string& name) const;
    /// Where the current movement meets the ball, on the star that plays it.
    [[nodiscard]] Node* GetCurrentMovementBodyPart() const;
    /// The opening movement of the very first lesson, which waits for the player and never fails by falling.
    [[nodiscard]] bool IsFirstJuggleOrStall() const;
    [[nodiscard]] bool IsLastMovement() const;
    /// The scenery has loaded and the state machine runs.
    [[nodiscard]] bool HasStarted() const { return _gameStarted; }
    [[nodiscard]] bool IsGameOver() const { return _isGameOver; }
    /// The match is over and plays again behind its results, which draw none of its marks round the ball.
    [[nodiscard]] bool PlaysBehindResults() const { return isReplay && _isGameOver; }
    /// The running number of the current movement, over all tricks.
    [[nodiscard]] int MovementNumber() const { return m_currentTotalMovmentIndex; }
    /// Seconds spent playing the current movement.
    [[nodiscard]] float MovementSeconds() const { return movementTime; }
    /// What the current swipe would earn if it ended now.
    [[nodiscard]] BallHitRange SwipeGrade() const { return swipeHitRange; }
    /// The current stall is the technique mini-game.
    [[nodiscard]] bool IsSpecialStall() const { return m_isSpecialStall; }
    void SetGameState(GameState state) { currentState = state; }
    /// The star whom a mini-game's intro shows, or empty.
    [[nodiscard]] const std::string& MiniGameStar() const { return m_miniGameData.CurrentActor; }

    /// Builds a star with its target points. Screens outside a match use it too.
    static Node* CreateActorCharacter(const std::string& actorPrefabName);
    /// A location's name in the player's language; an id that the catalog lacks stands for itself.
    static std::string GetCorrectScenaryName(const std::string& scenario);
    /// Where a match is played, as a sentence says it: "at Harbour Quay", "no Cais do Porto", the preposition taking
    /// the place's own article where the language has one.
    static std::string PlayedAt(const std::string& scenario);
    /// The challenger's picture: a web address or a path inside the packaged data. Empty for anything else.
    static std::string GetChallengerPicture(const Challenge& challenge);

    /// Ends a replay at once.
    void SkipReplay();
    /// Rewinds and replays the recorded run, again and again. Start it on this controller.
    Routine StartReplay(float delay);
    /// Lets the record tap, when the ball has come into the window that it asks for.
    void CheckReplayStatus(BallHitRange currentBallHitRange);
    /// Good throughout, but for up to `missQuantity` misses after the first movement.
    std::vector<int> GenerateMementos(int missQuantity);

    /// The ball has left the star: plays it on to the next movement, to another star, or out.
    void AnimationKick();
    /// The last step of a stall, or the step that failed it.
    void CheckStallState(BallHitRange grade);
    /// Any other step of a stall.
    void StallStepByStep(BallHitRange grade);
    /// The next hit is worth these points instead of its own.
    void AddMiniGameScoreToSum(int miniGameScore);
    /// Shows a grade at the ball. `BallFeedback` names the two special scores.
    virtual void HitFeedback(BallHitRange grade, int points);
    [[nodiscard]] int CalculateScore(const TrickList& tricks, const std::vector<int>& mementoList,
                                     int playerCardLevel) const;

    // For the lessons' controllers.
    virtual void SetTutorialDeck() {}
    /// The ball calls this when it lands during the onboarding.
    virtual void ResetTutorial() {}
    /// Called for every tap on a juggle.
    virtual void HandleJuggleInput(InputState /*state*/) {}

protected:
    /// The match is over: what plays from now on is its replay behind the results.
    void MarkGameOver() { _isGameOver = true; }

    // Set-up.
    virtual void InitializeVariables();
    bool HandleGameMode();
    void HandleSeeingChallengeResult();
    bool HandleChallengeReceive();
    void HandleTraining();
    void HandleChallenge();
    void HandleTestingMode();
    void HandleChampionMode();
    void HandleSpectacleMode();
    void AbandonMatch();
    void ConfigurePlayerFirst(RunSetup setup);
    void CreateChallengeBar();
    void InitializeAndSetTrickMovment();
    void SetupPreGameReplayUI(const std::string& scenario, const Challenge& challenge, const TrickList& cards,
                              const std::vector<int>& opponentCards);
    void VelkaTutorial(bool tutorialEnabled);
    void SendToAnalyticsStartQuickChallenge(const Challenge& challenge);
    virtual void GetCurrentCardModel();
    void UseCardOfLevel(int level);
    virtual void HandleLastSettingsOnStart();
    /// A lesson, or one of the matches that the tutorials set up.
    [[nodiscard]] bool IsTutorialRun() const;
    [[nodiscard]] bool IsChampionStage() const;

    // Stars.
    virtual Actor HandleCurrentActor();
    Actor AddToActorList(ActorList actor);
    void ConfigureCharacter();
    void SetupActor(const std::string& actor);
    /// Stands the player's own figure on the pitch.
    void SetupPlayerCharacter();
    void HandleOtherActors(const Actor& actor);
    /// A wider screen than the drawn one, or a camera backed away for a high ball, shows the place where a summoned
    /// star waits: the star is not drawn until it is summoned, and steps aside out of the opening's picture, where the
    /// camera finds it.
    Routine KeepSummonedStarOutOfSight(Ref<Node> star);
    void InstantiateActorAndGenerateMementosSeeingChallenge();
    virtual void InstantiateActorAndGenerateMementosShowingChallenge() {}
    /// Makes the run a replay of these grades, performed by this star.
    void SetupPerformer(ActorList star, const std::vector<int>& mementos);
    void SetPlayerCharToShowOnGameStatus();
    [[nodiscard]] static bool UseSpectacleModeActor();

    // Scenery.
    void HandleScenario();
    virtual std::string GetCurrentScenario();
    virtual void LoadScenario(const std::string& scenario);
    /// Loads exactly this location, then starts the match.
    void LoadLocation(const std::string& location);
    void StartGame();

    // States.
    void WaitingForPlayerState();
    void PreGameState();
    void checkPreGameTap();
    void WaitingForAnimationState();
    void OnGameState();
    void CheckGameState();
    void CheckJuggleState();
    virtual void FinishedState();
    void FinishMatch();
    void LoadGameStatus();
    /// Loads the results on top and takes the controls away.
    void ShowResults();
    /// Leaves the finish to a subclass: no state runs any more.
    void HandleStopCallingFinishedState();
    void HandleButtonsFeedback();

    // Movements.
    void StartMovement();
    void StartJuggle();
    void StartStall();
    void FailMovement();
    void EndMovement();
    virtual void HandlePlayerErrorOnEndMovment() {}
    virtual void SetCurrentMovementToNext();
    void SetcurrentMovement();
    void SetCurrentTrick(TrickPtr trick);
    virtual void EndTrick();
    void SetTricksToBeggining();
    void UpdateMovmentCountDown();

    // Swipes.
    void StartSwipe();
    Routine newLightTravel();
    void LightTravelEnded();
    void SetSwipeHitRange();
    void CheckSwipeState();
    void EndSwipe();
    [[nodiscard]] float GetSwipeDuration() const;
    [[nodiscard]] float GetHitrangeDuration(float percent) const;

    // Scoring.
    virtual BallHitRange GetHitRange();
    void CalculateScore();
    virtual void PlayerHit();
    virtual void PlayerMiss();
    void ResetComboPerfect();
    void HandleUpdateBadgeUI();
    void SumEnemyScore();
    /// Brings the versus bar up to this movement.
    void UpdatePlayerBar();
    [[nodiscard]] static std::vector<int> CalculateScoreByStep(const std::vector<int>& mementoList, int totalScore);

    // What a run counts toward outside the match.
    void HandleHitAchievments(BallHitRange grade);
    void HandleMissAchievments();
    void OnChangeTrick();
    void CallErrorTutorial();
    void HandleDailyGoals(const TrickList& tricks, const std::vector<int>& mementoList);
    void HandleWeekChallenge();
    void ChallengeMovmentAnalytics(bool valid);
    void CallAnalytics();

    // Replays.
    void SetReplayInput(InputState inputState);
    void KeepStall();

    // Kicks and changes of star.
    void KickBall();
    virtual void HandleKickBall();
    void CallRandomMissKick(bool cancelAntecipation);
    void HandleRandomMissKick();
    void HandleActorStuff(int newActor);
    void LookAtActor();
    Routine WaitUntilBallHitsActor();
    Routine WaitForIdle(Vec3 endPos);
    Routine AllowInputAfterDelay(float delay);
    Routine pauseGroundCollision();
    Routine AwaitingStallFirstStep();

    // The combo bar and its mini-games.
    void HandleStartComboOnMultiplayer();
    void HandleComboBar(const Actor& actor);
    void HandleComboHit(BallHitRange grade);
    bool HandleStartMiniGame();
    void StartSpecials(MiniGames minigame);
    void StartTechniqueMiniGame();
    void StartMiniGame(MiniGames miniGame);
    void EndSpecialMovement();

    /// The opponent's points for each movement; empty when there is no opponent.
    std::vector<int> m_challengerStepScores;
    MiniGameIntroData m_miniGameData;

    int m_currentTotalMovmentIndex = 0;
    /// The last movement that was recorded, and the last that was added to the opponent's score.
    int m_lastMementoIndex = -1;
    int m_lastSumIndex = -1;
    /// The position in the record of the movement being replayed.
    int m_replayMovment = 0;
    /// What the generated grades are worth.
    int _iaMovementScore = 0;

    float movementTime = 0;
    float swipeDuration = 99;
    BallHitRange swipeHitRange = BallHitRange::OutOfRange;
    BallHitRange stallHitRange = BallHitRange::OutOfRange;
    /// Why the last stall or swipe failed.
    ErrorType playerError = ErrorType::EarlyTap;

private:
    void PlaceOnPitch(Node* body);
    /// The index of the star that the current trick belongs to; the first plays for a star who is not there.
    [[nodiscard]] int ActorOfCurrentTrick() const;
    [[nodiscard]] BallAnimation* BallFollower() const;
    [[nodiscard]] bool HasSunkBelowTarget(float depth) const;
    [[nodiscard]] bool MovementSucceeded() const;
    [[nodiscard]] bool MovementFailed() const;
    [[nodiscard]] BallHitRange JudgedGrade();
    [[nodiscard]] int CurrentCardLevel() const;
    [[nodiscard]] bool CountsForAchievements() const;
    [[nodiscard]] ErrorType ClassifyJuggleError();
    [[nodiscard]] std::string RandomArena() const;
    void ShowTapMarker();
    void RemoveTapMarker();
    void ReleaseBall();
    void RecordGrade();
    void ShowScore();
    void ReactToOutcome();
    void MoveOn();
    void PutSwipeAway();
    void FailSwipe(ErrorType error);
    void CountHit(BallHitRange grade);
    void AddToProgress(int multiplier);
    void Rewind();
    void KickOutAfterError();
    void KickOutAtFinish();
    void ThrowTo(Vec3 target, float heightInBallSizes);
    void ShowActorName(const Node& body);

    Ref<Node> _ui;
    Ref<Node> tapCanvas;
    /// Marks where the current movement meets the ball.
    Ref<Node> tapFeedback;
    Ref<Node> endPoint;
    Vec3 originalEndPointScale{1};
    Ref<Node> mouseTrail;
    Ref<Node> m_trailSwipe;
    RoutineHandle m_newLightTravel;
    std::vector<ChallengeEvent> m_events;

    bool _gameStarted = false;
    bool _isGameOver = false;
    bool _canReplay = false;
    /// A replay is about to start; the finish waits.
    bool _loopingReplay = false;
    /// The swipe's sound mix is on.
    bool _haveChangedSnap = false;
    bool m_isSpecialStall = false;
    /// This match has had its one mini-game.
    bool m_onlyOnce = false;
    /// A mini-game has the ball, until it hands back.
    bool m_waitingChangeState = false;
    int m_miniGameScore = 0;

    // Within the current trick.
    int m_perfectsOnSequence = 0;
    int m_excelentOnSequence = 0;
    int m_missCombo = 0;
};

} // namespace QovGameLogic
