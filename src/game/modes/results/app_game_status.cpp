#include "game/modes/results/app_game_status.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/transition/loading_controller.h"
#include "game/characters/animation/animation_controller.h"
#include "game/characters/figure_drawn.h"
#include "game/characters/joints_on_screen.h"
#include "game/characters/skeleton.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/kit/kit.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/ball_feedback.h"
#include "game/match/ball/screen_spot.h"
#include "game/match/camera_framing.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_configs.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/match/pause/pause_screen.h"
#include "game/modes/results/game_results_model.h"
#include "game/modes/results/game_status_tricks_behaviour.h"
#include "game/modes/results/results_banner.h"
#include "game/modes/results/results_columns.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/shell/scene_call_btn.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {
namespace {

// Seconds after the screen has opened.
constexpr float LabelDelay = 2;
constexpr float ReplayDelay = 2;
constexpr float MenuButtonDelay = 4;

/// The camera backs away as the replay begins.
constexpr float CameraMoveDelay = 3.2f, CameraMoveSeconds = 1.2f;

/// How far to the side a summoned star may stand on the results: the camera backs away less than it would take to
/// keep the star's match place whole in a portrait frame.
constexpr float SummonSideOnResults = 1.25f;
/// Metres from a figure's middle to the outside of its outline, ink included, as it opens its arms for the ball.
constexpr float FigureReach = 0.55f;
/// A summoned star stands no nearer than this to the player's middle, so that the two figures stay apart.
constexpr float ClearOfThePlayer = 0.9f;

/// The width of the frame, in metres on each side of its middle, for each metre away from a camera of the match.
float HalfWidthForEachMetre() {
    const Camera& camera = *Camera::Main();
    return std::tan(Radians(GameConfigs::FieldOfView) / 2) * camera.Heightening() * camera.Aspect();
}

/// Where a summoned star stands on the results, seen from a camera at `eye` that faces the pitch straight on: it
/// comes in from its place in the match as far as the frame needs, but no nearer to the player than
/// `ClearOfThePlayer`, and steps back from the camera where the frame is narrower still. It stands no nearer to the
/// camera than the player, at the pitch's origin, whose feet the camera keeps above the score panel: nearer, its own
/// would stand lower, under the panel.
Vec3 SummonPlaceInFrame(Vec3 place, Vec3 eye) {
    place.z = std::min(place.z, 0.0f);
    const float perMetre = HalfWidthForEachMetre();
    const float inFrame = perMetre * (eye.z - place.z) - FigureReach;
    const float side = std::max(std::min({std::abs(place.x), SummonSideOnResults, inFrame}), ClearOfThePlayer);
    place.z = std::min(place.z, eye.z - (side + FigureReach) / perMetre);
    place.x = std::copysign(side, place.x);
    return place;
}

/// Metres that a summoned star steps aside at a time, and as far as it goes, out of the close view.
constexpr float StepAside = 0.1f, FarthestAside = 4;
/// Metres round a joint: a little more than the thickest limb's radius and its ink, and a swing of the arms.
constexpr float FleshAndSwing = 0.3f;

/// How far across the screen a figure reaches, in points from the left.
std::pair<float, float> ReachAcross(const Node& figure) {
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    for (const JointOnScreen& joint : JointsOnScreen(figure, FleshAndSwing)) {
        left = std::min(left, joint.centre.x - joint.radius);
        right = std::max(right, joint.centre.x + joint.radius);
    }
    return {left, right};
}

/// Wholly on the screen or wholly off it, but not across its side.
bool IsAcrossASide(const Node& figure) {
    const auto [left, right] = ReachAcross(figure);
    const float width = ScreenShape::Width();
    return left <= right && right > 0 && left < width && (left < 0 || right > width);
}

} // namespace

void AppGameStatus::Start() {
    HideEverything();
    m_match = GameManager::Instance();
    if (!m_match) return menuButton->node().SetActive(true);
    StepStarOutOfTheCloseView();
    // The results open on the match's close view of the player, and the camera backs away from it only seconds later:
    // the star stays unseen until he is known to stand wholly in the picture or out of it, unless the close view is
    // his.
    if (m_match->actors.size() > 1 && m_match->actors[1].body && m_match->selectedActor != 1 &&
        IsFigureDrawn(*m_match->actors[1].body)) {
        ShowFigure(*m_match->actors[1].body, false);
        m_starHidden = true;
    }

    AnalyticsController::OnBoardEvent("ChallengeFinished", "18", ToText(GameSettings::user->level()));
    PauseScreen::activeBackButton = false;
    // The last grade's burst would otherwise stand over the star as the results come in.
    m_match->ball->ballFeedback->ClearGrades();
    m_match->InspectorVariables->m_comboFireParticle->SetActive(false);
    m_score = m_match->scoreCountPlayer;
    m_grades = m_match->inputCareTaker.GetMementoStory();
    if (GameAppDirector::currentChallenge) m_json = *GameAppDirector::currentChallenge;

    HandleGameMode();
    // A lesson or a retry plays the same challenge again.
    if (!BaseGameController::isTutorial && !m_challengeObj) GameAppDirector::currentChallenge = nullptr;
}

void AppGameStatus::HideEverything() {
    if (!continueButton) Log::Error("Don't forget to set continue button in editor!!");
    for (const Ref<Node>& part : {replayButton, retryButton, doubleCoinButton, retryAdsButton, continueButton, confetes,
                                  m_topAnimationDefault, m_topAnimationStarRoad}) {
        if (part) part->SetActive(false);
    }
    for (Node* part :
         {&menuButton->node(), &banner->node(), &singleMode->node(), &versusMode->node(), &championMode->node()}) {
        part->SetActive(false);
    }
}

void AppGameStatus::HandleGameMode() {
    switch (m_match->currentMode) {
        case GameMode::SeeingChallengeResult: return HandleSeeingChallengeResult();
        case GameMode::Challenge: return HandleModeChallenge();
        case GameMode::Training: return HandleModeTraining();
        case GameMode::Testing: return HandleModeTesting();
        case GameMode::ChallengeReceived: return HandleChallengeReceived();
        case GameMode::Champion: return HandleModeChampion();
        case GameMode::Tournament: return HandleTournament();
        case GameMode::ShowingChallenge:
        case GameMode::Tutorial:
        case GameMode::Spectacle: return;
    }
}

void AppGameStatus::UseLayout(GameResultsModel& layout) {
    m_layout = layout;
    layout.node().SetActive(true);
    banner->node().SetActive(true);
    (&layout == championMode.Get() ? m_topAnimationStarRoad : m_topAnimationDefault)->SetActive(true);
}

void AppGameStatus::ConfigSingle() {
    UseLayout(*singleMode);
}

void AppGameStatus::ConfigVersus() {
    UseLayout(*versusMode);
    ShowExperience(static_cast<float>(GameSettings::user->xp()));
}

void AppGameStatus::ConfigChampion() {
    UseLayout(*championMode);
    menuButton->tone = kit::Tone::Secondary;
    kit::SetKey(*menuButton->label, "ResultsMap");
}

void AppGameStatus::ShowHeadline(std::string_view key) {
    kit::SetKey(*m_layout->feedbackText, key);
}

void AppGameStatus::ShowPlayer(const std::string& name, int score) {
    m_layout->playerName->SetText(name);
    m_layout->playerScore->SetText(LocalizedDigits(score));
}

void AppGameStatus::ShowRival(const std::string& name, const std::string& score) {
    m_layout->challengeName->SetText(name);
    m_layout->challengeScore->SetText(score);
}

void AppGameStatus::SetLabelResult(bool win) {
    After(LabelDelay, [this, win] { banner->Call(win ? ResultsBanner::Verdict::Win : ResultsBanner::Verdict::Loss); });
}

void AppGameStatus::ShowParticles(bool win) {
    const GameControllerInspector& match = *m_match->InspectorVariables;
    Node& particles = win ? *match.winParticles : *match.loseParticles;
    const Vec3 star = m_match->GetCurrentActorGO()->Position();
    particles.SetPosition({star.x, particles.Position().y, star.z});
    particles.SetActive(true);
}

void AppGameStatus::PlayEndEffect(bool win, bool withConfetti) {
    // Known at once, so that the camera has backed away far enough before the jump.
    m_celebrates = win;
    After(playerAnimationTime, [this, win, withConfetti] {
        SoundManager::instance()->PlaySound(win ? "win" : "lose");
        confetes->SetActive(withConfetti);
        AnimationController& star = *AnimationController::instance();
        win ? star.PlayCelebrationAnimation() : star.PlayRegretAnimation();
    });
}

void AppGameStatus::ShowVersusOutcome(Enums::ResultTypes result) {
    const bool win = result == Enums::ResultTypes::Win, draw = result == Enums::ResultTypes::Draw;
    ShowHeadline(win ? "VICTORY" : draw ? "DRAW" : "DEFEAT");
    // Every outcome colours the emblem's wings, whatever kind of match it ends: a defeat kept a victory's gold.
    ColourRibbons(win);
    SetLabelResult(win);
    if (!draw) ShowParticles(win);
    PlayEndEffect(win, win);
}

void AppGameStatus::Update() {
    // Only while the match it stands in lives on behind the results.
    if (!m_match || m_match != GameManager::Instance()) return;
    if (!m_cameraMoving && !m_cameraBackedAway) StepStarOutOfTheCloseView();
    if (m_starsHeld && m_cameraBackedAway && (FiguresClearOfTheStars() || !IsCameraSettling())) HoldStars(false);
    // The camera first frames the results' close view in the first frame, after this, as it leaves the match's
    // framing: what it shows is known from the next.
    if (std::exchange(m_cameraPlaced, true)) KeepStarWholeOrUnseen();
}

void AppGameStatus::ColourRibbons(bool win) {
    for (const Ref<Graphic>& graphic : ribbon) graphic->color = win ? victoryColor : lossColor;
}

/// The results open on the match's close view of the player, which on a wide screen shows the edge of a summoned
/// star beside it: the star steps aside out of sight, and comes in as the camera backs away. A celebration backs the
/// close view away a little as it begins, and the star steps further aside as it does.
void AppGameStatus::StepStarOutOfTheCloseView() {
    if (m_match->actors.size() < 2 || !m_match->actors[1].body) return;
    Node& summon = *m_match->InspectorVariables->summonPosition;
    if (!m_summonPlace) m_summonPlace = summon.LocalPosition();
    const Node& star = *m_match->actors[1].body;
    for (float aside = 0; aside < FarthestAside && IsAcrossASide(star); aside += StepAside) {
        Vec3 place = summon.LocalPosition();
        place.x += std::copysign(StepAside, place.x);
        summon.SetLocalPosition(place);
    }
}

/// As the camera backs away to hold both figures, a summoned star comes into the picture from beside it: he is not
/// drawn while the screen's side would cut him, and shows once he stands wholly in the picture, or once the camera has
/// backed away, which frames him whole.
void AppGameStatus::KeepStarWholeOrUnseen() {
    if (m_match->actors.size() < 2 || !m_match->actors[1].body) return;
    Node& star = *m_match->actors[1].body;
    const bool across = !m_cameraBackedAway && IsAcrossASide(star);
    if (across && !m_starHidden && IsFigureDrawn(star)) {
        ShowFigure(star, false);
        m_starHidden = true;
    } else if (!across && m_starHidden) {
        ShowFigure(star, true);
        m_starHidden = false;
    }
}

void AppGameStatus::StartReplay() {
    m_match->StartRoutine(m_match->StartReplay(ReplayDelay));
    Node& rig = *m_match->InspectorVariables->cameraParent;
    Tween::MoveLocal(rig, m_layout->replayCameraPosition, CameraMoveSeconds)
        .Delay(CameraMoveDelay)
        .With(Ease::InOutSine);
    // The close view shows the player where his column's star stands, and as the camera backs away and comes down his
    // legs pass it: the stars mark the winner once the camera has backed away and come down far enough for the figures
    // to stand clear of them, or once it holds them still.
    HoldStars(true);
    After(CameraMoveDelay, [this] { m_cameraMoving = true; });
    After(CameraMoveDelay + CameraMoveSeconds, [this] {
        m_cameraMoving = false;
        m_cameraBackedAway = true;
    });
    Node& summon = *m_match->InspectorVariables->summonPosition;
    const Vec3 place =
        SummonPlaceInFrame(m_summonPlace.value_or(summon.LocalPosition()), m_layout->replayCameraPosition);
    Tween::MoveLocal(summon, place, CameraMoveSeconds).Delay(CameraMoveDelay).With(Ease::InOutSine);

    // Backed away, the camera holds both figures; turned wholly to a summoned star, as the match turns it, it would
    // leave the player half off the frame's edge. A match that ended on the star's trick has left it so turned.
    m_match->cameraKeepsPlayer = true;
    const Vec3 player = m_match->actors.front().body->Position();
    const Vec3 star = m_match->selectedActor == 0 ? player : Vec3{summon.Parent()->WorldMatrix() * Vec4{place, 1}};
    Tween::Rotate(rig, m_match->CameraTurnTowards(m_layout->replayCameraPosition, star), CameraMoveSeconds)
        .Delay(CameraMoveDelay)
        .With(Ease::InOutSine);
}

void AppGameStatus::HoldStars(bool hold) {
    m_starsHeld = hold;
    for (const Ref<GameStatusTricksBehaviour>& column : {m_LeftTrickStatus, m_rightTrickStatus})
        if (column) column->HoldStar(hold);
}

bool AppGameStatus::FiguresClearOfTheStars() const {
    // Metres round a joint, a little more than the thickest limb's flesh, and round an ankle or the toes, that a shoe
    // takes up; and points round the star.
    constexpr float Flesh = 0.12f, Shoe = 0.05f, Room = 4;
    std::vector<Bounds2> stars;
    for (const Ref<GameStatusTricksBehaviour>& column : {m_LeftTrickStatus, m_rightTrickStatus}) {
        const Node* star = column && column->node().IsActiveInHierarchy() ? column->WinnersStar() : nullptr;
        if (star) stars.push_back({star->WorldBounds().min - Room, star->WorldBounds().max + Room});
    }
    const auto clear = [&stars](Vec2 centre, float radius) {
        return std::ranges::none_of(stars, [&](const Bounds2& star) {
            return Bounds2{centre - radius, centre + radius}.Overlaps(star);
        });
    };
    for (const Actor& actor : m_match->actors) {
        if (!actor.body || !IsFigureDrawn(*actor.body)) continue;
        // A figure in the air, as in a celebration's jump, comes down again where it stood.
        if (FeetOffTheGround(*actor.body)) return false;
        for (const JointOnScreen& joint : JointsOnScreen(*actor.body, Flesh)) {
            const std::optional<Bone> bone = FindBone(joint.joint->name);
            const bool shoe = bone && (*bone == Bone::LeftFoot || *bone == Bone::RightFoot || *bone == Bone::LeftToes ||
                                       *bone == Bone::RightToes);
            if (!clear(joint.centre, shoe ? joint.radius * Shoe / Flesh : joint.radius)) return false;
        }
    }
    if (!m_match->ball) return true;
    const ScreenSpot ball = ScreenSpot::Of(m_match->ball->Position(), BallBehaviour::Radius);
    return ball.radius <= 0 || clear({ball.centre.x, ScreenShape::Height() - ball.centre.y}, ball.radius);
}

bool AppGameStatus::IsCameraSettling() {
    const CameraFraming* framing = FindComponent<CameraFraming>();
    return framing && framing->IsSettling();
}

void AppGameStatus::ShowMenuButtonLater() {
    After(MenuButtonDelay, [this] { menuButton->node().SetActive(true); });
}

void AppGameStatus::ShowRetryButton() {
    retryButton->SetActive(!AppEventsController::DisableMonetization());
}

void AppGameStatus::HandleShowTricksSingle() {
    // The column says the same as these two, with a face.
    m_layout->playerName->node().SetActive(false);
    m_layout->playerScore->node().SetActive(false);
    m_LeftTrickStatus->node().SetParent(singleColumnSlot);
    m_LeftTrickStatus->node().SetPlacement(Place::Fill());
    m_LeftTrickStatus->SetActive(true);
    m_LeftTrickStatus->UpdateInfo(GameSettings::user->name, m_score);
    m_LeftTrickStatus->EnableAutoScroll();
}

void AppGameStatus::HandleShowTricksMultiplayer(TrickList leftTricks, const PlayerChallenge& left,
                                                const PlayerChallenge& right) {
    const float delay = m_layout->trickStatusShowDelay;
    TrickList rightTricks = TrickData::LoadOnDemandTrickList(m_json.tricklist);
    columns->tricks = static_cast<int>(std::max(leftTricks.size(), rightTricks.size()));
    m_LeftTrickStatus->SetActive(true);
    m_rightTrickStatus->SetActive(true);
    m_LeftTrickStatus->UpdateInfo(std::move(leftTricks), left, left.score > right.score, delay);
    m_rightTrickStatus->UpdateInfo(std::move(rightTricks), right, right.score >= left.score, delay);
    m_LeftTrickStatus->EnableAutoScroll();
}

void AppGameStatus::CallAd() {
    // A result counts once toward the next advert, however many of its buttons are tapped.
    if (std::exchange(m_adCalled, true)) return;
    const bool interstitial = m_ad && m_ad->type == Enums::AdType::Interstitial;
    AnalyticsController::CustomBusinessEvent(interstitial ? "gameStatusInterstitialAd" : "gameStatusVideoAd", "started",
                                             {{"soure", "Game Status"}});
    if (!m_ad) return;
    AdvertisingController& ads = *AdvertisingController::instance();
    ads.OnAdClickedCallback.RemoveOwner(this);
    ads.OnAdClickedCallback.Add(this, Bind(this, &AppGameStatus::OnAdClicked));
    ads.DispatchAdEvent(m_ad->type, m_ad->event);
}

void AppGameStatus::OnAdClicked(const std::string& tag) {
    AdvertisingController::instance()->OnAdClickedCallback.RemoveOwner(this);
    AnalyticsController::CustomBusinessEvent(Constants::ADS_ANALYTICS_NAME, "adClicked", {{"AdTag", tag}});
}

void AppGameStatus::PlayAgain(SceneCallBTN& button) {
    CallAd();
    AnimationController::instance()->kickoffClipList.clear();
    if (BaseGameController::isTutorial) {
        if (!TutorialManager::IsTutorialAlreadyPlayed("Tutorial RivalChallenge") ||
            TutorialManager::IsTutorialAlreadyPlayed("TutorialDeckFinish")) {
            GameAppDirector::currentModeToSet = GameMode::Challenge;
        } else {
            LoadingController::AnimationIn("");
            GameAppDirector::currentModeToSet = GameMode::ShowingChallenge;
            // The rematch lesson's deck. Assigned through a string: GCC 12 warns wrongly on the literal here.
            GameAppDirector::deckName = std::string{"5"};
        }
        GameAppDirector::deckActor = {.type = ActorList::Tutorial};
    }
    button.CallScene();
}

} // namespace QovGameLogic
