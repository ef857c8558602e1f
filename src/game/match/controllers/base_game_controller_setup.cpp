// Turns the hand-over into a match: the tricks, who plays them, and the bars that measure the run.

#include "game/match/controllers/base_game_controller.h"

#include "game/app/transition/loading_controller.h"
#include "game/backend/web_service.h"
#include "game/characters/animation/animation_controller.h"
#include "game/characters/locations/scene_location_item.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/data/profile.h"
#include "game/economy/banners/prize_banner_ads_triggers.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/game_app_director.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/input/input_controller.h"
#include "game/match/match_sounds.h"
#include "game/match/pause/pause_screen.h"
#include "game/match/progress/challenge_progression.h"
#include "game/match/progress/stars_progression.h"
#include "game/modes/challenges/challenge.h"
#include "game/modes/pre_match/loading_game_mode.h"
#include "game/progression/champions/champion_manager.h"
#include "game/tricks/cards/card_model.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

// Builds the match from the data waiting in GameAppDirector, LoadingGameMode and ChampionManager.
// Wake must run before Start, since it finds the InspectorVariables that Config and the bars
// depend on. Start resets the fields, lets HandleGameMode choose the tricks and live or replayed
// input, selects the first movement, and then brings in actors, animation, scenario and HUD. When
// nothing is playable, AbandonMatch leads back to the main menu instead. The trickList, bars and
// inputCareTaker filled here are what scoring and replay work on later.
std::string PlayerAvatar() {
    return GameSettings::user ? GameSettings::user->AvatarUrl : "";
}

// Without a user the deck is empty, which is why HandleChallenge asks IsPlayable before it touches
// the first trick.
TrickList PlayerDeck() {
    return GameSettings::user ? GameSettings::user->deck() : TrickList{};
}

} // namespace

void BaseGameController::Wake() {
    PrizeBannerAdsTriggers::instance()->StartMatch();
    InspectorVariables = node().Get<GameControllerInspector>();
}

const GameConfigs& BaseGameController::Config() const {
    return InspectorVariables->GameConfig;
}

// The flag and the mode are separate: a run in another mode also counts as a lesson while
// isTutorial is set.
bool BaseGameController::IsTutorialRun() const {
    return isTutorial || currentMode == GameMode::Tutorial;
}

// Spectacle is set up as a champion run and then replayed from made-up grades, so it needs the
// same actor and combo bar.
bool BaseGameController::IsChampionStage() const {
    return currentMode == GameMode::Champion || currentMode == GameMode::Spectacle;
}

// A false from HandleGameMode has to end the set-up here, because the later steps build on a
// playable trickList and, on a champion stage, dereference ChampionStage.
void BaseGameController::Start() {
    InitializeVariables();
    if (!HandleGameMode()) return AbandonMatch();
    InitializeAndSetTrickMovment();
    const Actor actor = HandleCurrentActor();
    HandleOtherActors(actor);
    if (IsChampionStage()) {
        m_miniGameData.CurrentActor = ChampionManager::ChampionStage->ActorToLoad();
        HandleComboBar(actor);
    }
    AnimationController::instance()->SetupAnimationController();
    HandleScenario();
    HandleLastSettingsOnStart();
}

void BaseGameController::InitializeVariables() {
    currentMode = GameAppDirector::currentModeToSet;
    inputController = FindComponent<InputController>();
    ball = BallBehaviour::instance();
    tapCanvas = FindNode("TapCanvas");
    mouseTrail = FindNode("mouseTrail");
    m_trailSwipe = FindNode("gridTrail");
    mouseTrail->SetActive(false);
    m_trailSwipe->SetActive(false);
    endPoint = FindNode("EndPoint");
    // Kept so that ReleaseBall can put the end point back to this size after each movement.
    originalEndPointScale = endPoint->LocalScale();

    UIController::instance()->GamePerfectComboBadge->HandleDisableCombo();
    UIController::instance()->GameComboBadge->HandleDisableCombo();
    _ui = FindNode("UI");
    _ui->SetActive(false);

    SoundManager::instance()->comboPitch = 0;
    AnimationController::instance()->Slow(1);
    actors.clear();
    m_events.clear();
}

/// False when the mode has nothing to play.
bool BaseGameController::HandleGameMode() {
    switch (currentMode) {
        case GameMode::SeeingChallengeResult: HandleSeeingChallengeResult(); break;
        // Changes the mode for the rest of the match, so later checks see ChallengeReceived.
        case GameMode::ShowingChallenge: currentMode = GameMode::ChallengeReceived; [[fallthrough]];
        case GameMode::ChallengeReceived:
            if (!HandleChallengeReceive()) return false;
            break;
        case GameMode::Challenge: HandleChallenge(); break;
        case GameMode::Training: HandleTraining(); break;
        case GameMode::Testing: HandleTestingMode(); break;
        case GameMode::Champion: HandleChampionMode(); break;
        case GameMode::Spectacle: HandleSpectacleMode(); break;
        // These modes choose no tricks here, so whether they can be played rests on what trickList
        // already holds.
        case GameMode::Tutorial:
        case GameMode::Tournament: break;
    }
    return IsPlayable(trickList);
}

void BaseGameController::AbandonMatch() {
    LoadingController::AnimationOut();
    const Action leave = [] { LoadingController::AnimationIn("MainMenu"); };
    const std::string title = Localized("MatchUnavailableTitle");
    // The request is dropped while another alert is open.
    if (!AlertBox::Alert(title, Localized("MatchUnavailableText"), AlertBox::ALERT_OK, leave, {}, {}, false,
                         AlertPicture::Problem))
        leave();
}

// Each call overwrites the recorder and the three replay flags, so the last call wins;
// HandleSpectacleMode relies on that.
void BaseGameController::ConfigurePlayerFirst(RunSetup setup) {
    inputCareTaker = std::move(setup.careTaker);
    isReplay = setup.isReplay;
    _canReplay = setup.canReplay;
    _loopingReplay = setup.loopingReplay;
    if (setup.hideSkip) UIController::instance()->HidePreGameReplayUI();
}

// The total must be counted before the countdown is drawn, which subtracts the running number from
// it. A first trick without movements leaves currentMovement as it was.
void BaseGameController::InitializeAndSetTrickMovment() {
    if (trickList.empty()) return;
    SetCurrentTrick(trickList[currentTrickIndex]);
    TotalTrickMovments = CountMovements(trickList);
    UpdateMovmentCountDown();
    if (!currentTrick->movementList.empty()) SetcurrentMovement();
}

void BaseGameController::HandleSeeingChallengeResult() {
    // VelkaTutorial leaves a made-up challenge in GameAppDirector::currentChallenge, without which
    // the next line would dereference null.
    if (!GameAppDirector::currentChallenge) VelkaTutorial(false);
    const Challenge& challenge = *GameAppDirector::currentChallenge;
    challengerTricks = challenge.tricklist;
    // The challenge carries trick ids, so the tricks themselves are loaded from them and replace
    // the deck VelkaTutorial may have put in trickList.
    trickList = TrickData::LoadOnDemandTrickList(challengerTricks);
    SetupPreGameReplayUI(GetCurrentScenario(), challenge, trickList, challenge.challenger.tricklevel);
}

bool BaseGameController::HandleChallengeReceive() {
    if (LoadingGameMode::trickList.empty() || !GameAppDirector::currentChallenge) return false;
    ConfigurePlayerFirst({});
    trickList = LoadingGameMode::trickList;

    const Challenge& challenge = *GameAppDirector::currentChallenge;
    const PlayerChallenge& rival = challenge.challenger;
    // A level-up shows the score to beat from the start; a quick match reveals it movement by movement.
    const bool levelUp = GameAppDirector::isLevelUpChalange();
    // Empty when the prefab name matches no ActorList value; a level-up then shows the rival's
    // avatar picture, as a quick match does.
    const std::optional<ActorList> star = ParseEnum<ActorList>(rival.charaterPrefab);
    CreateChallengeBar();
    if (levelUp && star) {
        challengeProgressionBar->Initialize(PlayerAvatar(), Constants::GetActor2DSprite(*star), rival.score);
    } else {
        challengeProgressionBar->Initialize(PlayerAvatar(), GetChallengerPicture(challenge), levelUp ? rival.score : 0);
    }
    challengerTricks = challenge.tricklist;
    // SumEnemyScore adds these one movement at a time. They have to be in place before the first
    // hit or miss, because UpdatePlayerBar treats an empty list as a match without a growing rival
    // score.
    m_challengerStepScores = CalculateScoreByStep(rival.mementos, rival.score);

    AnalyticsController::OnBoardEvent("InitializeChallenge", "17",
                                      ToText(GameSettings::user ? GameSettings::user->level() : 0));
    SendToAnalyticsStartQuickChallenge(challenge);
    return true;
}

void BaseGameController::SendToAnalyticsStartQuickChallenge(const Challenge& challenge) {
    AnalyticsController::CustomEvent(
        "progression", "quickChallengeStart",
        {{"opponentID", challenge.challenger.backendId}, {"goal", challenge.challenger.score}});
}

void BaseGameController::HandleTraining() {
    HandleChallenge();
}

// An unplayable deck returns before the first trick's first movement is read. The challenge is
// optional: without one no bar is created here, and UpdatePlayerBar does nothing while
// challengeProgressionBar is null.
void BaseGameController::HandleChallenge() {
    ConfigurePlayerFirst({});
    trickList = PlayerDeck();
    if (!IsPlayable(trickList)) return;
    if (trickList.front()->movementList.front()->type != MovementType::Stall) {
        // Left out when the run opens with a stall, because StartStall hides the button.
        UIController::instance()->showFeedbackButton(true);
    }
    if (const auto challenge = GameAppDirector::currentChallenge) {
        CreateChallengeBar();
        challengeProgressionBar->Initialize(PlayerAvatar(), GetChallengerPicture(*challenge),
                                            challenge->challenger.score);
    }
}

void BaseGameController::HandleTestingMode() {
    ConfigurePlayerFirst({});
    if (GameAppDirector::trick) trickList = {GameAppDirector::trick};
}

void BaseGameController::HandleChampionMode() {
    // Both are needed later: AddToProgress reads the trick's points per movement, and Start reads
    // the stage's actor.
    if (!ChampionManager::ChampionStage || !ChampionManager::ChampionTrick) return;
    ConfigurePlayerFirst({});
    PauseScreen::activeBackButton = true;
    starsProgressionBar = &StarsProgression::Create(*InspectorVariables->starsProgressionBarParent);
    starsProgressionBar->SetProgressBar(ChampionManager::ChampionTrick->maxPoints);
    trickList = ChampionManager::GetTricks();
}

void BaseGameController::HandleSpectacleMode() {
    // Must come first: it fills trickList, from which GenerateMementos makes one grade per
    // movement, and its own ConfigurePlayerFirst call would otherwise overwrite the replay set-up
    // below. Zero misses make each of those grades Good.
    HandleChampionMode();
    ConfigurePlayerFirst(
        {.isReplay = true, .canReplay = true, .careTaker = GameAppDirector::LoadChallengeInputs(GenerateMementos(0))});
}

void BaseGameController::CreateChallengeBar() {
    challengeProgressionBar = &ChallengeProgression::Create(*InspectorVariables->starsProgressionBarParent);
}

std::string BaseGameController::GetChallengerPicture(const Challenge& challenge) {
    return UIController::FixAvatarURL(challenge.challenger.avatar);
}

void BaseGameController::SetupPreGameReplayUI(const std::string& scenario, const Challenge& challenge,
                                              const TrickList& cards, const std::vector<int>& opponentCards) {
    UIController* hud = UIController::instance();
    // The default picture is shown until the download is done, and stays if the rival has no
    // picture or the request fails.
    hud->SetupPreGameReplayUIAvatar(Sprites::Load("UI/defaultAvatar"));
    if (const std::string picture = GetChallengerPicture(challenge); !picture.empty()) {
        // The answer can arrive after the HUD is gone, so the callback holds a Ref and tests it
        // before use.
        WebService::Instance()->GetSprite(picture, [hud = Ref(hud)](const WebService::SpriteResult& result) {
            if (hud && result.Succeeded()) hud->SetupPreGameReplayUIAvatar(result.Data);
        });
    }
    const PlayerChallenge& rival = challenge.challenger;
    // Compared in lower case, so "Velka" matches as well. A rival without a prefab name also shows
    // the cards.
    const bool showCards = rival.charaterPrefab.empty() || ToLower(rival.charaterPrefab) == "velka";
    hud->SetupPreGameReplayUI(PlayedAt(scenario), cards, opponentCards, rival.name, LocalizedDigits(rival.score),
                              showCards);
    AnalyticsController::OnBoardEvent("ReplayInitialize", "16", "-1");
    hud->ShowPreGameReplayUI();
}

/// Makes up the rival's answer to the player's deck, for a replay that was handed no challenge.
void BaseGameController::VelkaTutorial(bool tutorialEnabled) {
    constexpr int RivalMisses = 2;
    isTutorial = tutorialEnabled;
    // GenerateMementos walks trickList, so the deck has to be in place before the rival's grades
    // are made up; _iaMovementScore is in turn read after that call.
    trickList = PlayerDeck();

    auto challenge = std::make_shared<Challenge>();
    challenge->challenger.name = " ";
    challenge->challenger.level = 1;
    challenge->challenger.mementos = {1, 1, 1, 1, 1};
    challenge->challenger.score = platform::Preferences::GetInt("PlayerChallengePoint");
    PlayerChallenge& rival = challenge->challenged.emplace();
    rival.name = "Velka";
    rival.level = 1;
    rival.mementos = GenerateMementos(RivalMisses);
    rival.score = _iaMovementScore;
    for (const TrickPtr& trick : trickList) challenge->tricklist.push_back(trick->id);
    challenge->arena = SceneLocationItem::DefaultPlace();

    // HandleSeeingChallengeResult reads the challenge from here as soon as this method returns.
    GameAppDirector::currentChallenge = challenge;
    LoadingGameMode::trickList = trickList;
}

// Outside lessons an opponent's run is shown with a level 1 card instead of the trick's own.
// Without a current trick the card is null, and CurrentCardLevel then falls back to level 1.
void BaseGameController::GetCurrentCardModel() {
    const bool opponentPlays =
        currentMode == GameMode::SeeingChallengeResult || currentMode == GameMode::ShowingChallenge;
    if (opponentPlays && !IsTutorialRun()) return UseCardOfLevel(1);
    currentCardModel = currentTrick ? currentTrick->GetCardModel() : nullptr;
}

void BaseGameController::UseCardOfLevel(int level) {
    currentCardModel = std::make_shared<CardModel>();
    currentCardModel->itemID = ToText(currentTrick->id);
    currentCardModel->trick = currentTrick;
    currentCardModel->level = level;
}

void BaseGameController::HandleLastSettingsOnStart() {
    MatchSounds::UseBaseMix();
    UIController* hud = UIController::instance();
    if (isReplay) hud->startFrame->SetActive(false);
    hud->ShowMovmentsAndCombo();
    hud->UpdateTrickCards();
    hud->ShowHideTrickCards(true);
    // Needs the currentTrick that InitializeAndSetTrickMovment chose earlier in Start. The card
    // must be ready before the first hit, whose points can depend on its level.
    GetCurrentCardModel();
}

} // namespace QovGameLogic
