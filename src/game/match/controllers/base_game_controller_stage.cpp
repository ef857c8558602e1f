// Puts the stars on the pitch and the location around them.

#include <algorithm>

#include "engine/render/camera.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/transition/loading_controller.h"
#include "game/backend/network_manager.h"
#include "game/characters/animation/animation_controller.h"
#include "game/characters/cosmetics/body_part_controller.h"
#include "game/characters/cosmetics/cosmetic_character_settings.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/characters/figure.h"
#include "game/characters/figure_drawn.h"
#include "game/characters/joints_on_screen.h"
#include "game/characters/locations/scene_location_item.h"
#include "game/characters/locations/scene_shop_controller.h"
#include "game/characters/locations/scenery.h"
#include "game/data/game_settings.h"
#include "game/data/profile.h"
#include "game/match/ball/ball_animation.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/input/input_controller.h"
#include "game/modes/challenges/challenge.h"
#include "game/progression/champions/champion_manager.h"
#include "game/ui/camera/camera_animation.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {
namespace {

/// How long the curtain hides a change of figure.
constexpr float CurtainSeconds = 0.6f;
/// Metres that a waiting summoned star steps aside at a time, and as far as it goes; metres round each joint of it.
constexpr float StepAside = 0.1f, FarthestAside = 3, FleshAndSwing = 0.3f;

// Goes depth first and takes a node before its children, which fixes the order in which FindPivot
// searches.
void CollectPivots(Node& node, std::vector<Ref<Node>>& pivots) {
    if (node.tag == "BonePivot") pivots.emplace_back(&node);
    for (Node* child : node.Children()) CollectPivots(*child, pivots);
}

// The pivots are gathered once, at this moment. The body must already have its parts, since a
// pivot added later will not be found through this actor.
Actor MakeActor(ActorList type, Node& body) {
    Actor actor;
    actor.type = type;
    actor.body = &body;
    CollectPivots(body, actor.bodyParts);
    return actor;
}

// Returns the first pivot of that name in the order of collection, or null. An empty reference in
// the list is passed over.
Node* FindPivot(const Actor& actor, const std::string& name) {
    for (const Ref<Node>& pivot : actor.bodyParts) {
        if (pivot && pivot->name == name) return pivot.Get();
    }
    return nullptr;
}

/// The star joins the match's own scene, so that it leaves with the match whichever scene is the active one.
void StandAt(Node& body, Node& spot) {
    // Being a child of the spot, the star follows when the spot is moved later;
    // KeepSummonedStarOutOfSight relies on this to push him aside.
    body.SetParent(&spot);
    body.SetPosition(spot.Position());
    body.SetRotation(spot.Rotation());
}

} // namespace

bool BaseGameController::UseSpectacleModeActor() {
    return AppEventsController::SpectacleMode();
}

// Picks the main star by the first case that holds: a challenge being watched or shown, a champion
// stage, spectacle mode, a test star, and last the player's own figure. Whichever case runs must
// leave its body in character, because AddToActorList builds the actor from it.
Actor BaseGameController::HandleCurrentActor() {
    // This is the type stored in the actor list and later compared with the actor of each trick.
    // Only the champion case below changes it, so a test star is listed under the type chosen
    // here.
    ActorList star = UseSpectacleModeActor() ? AppEventsController::Settings().SpectacleActor : ActorList::Default;
    if (currentMode == GameMode::SeeingChallengeResult) {
        InstantiateActorAndGenerateMementosSeeingChallenge();
    } else if (currentMode == GameMode::ShowingChallenge) {
        InstantiateActorAndGenerateMementosShowingChallenge();
    } else if (IsChampionStage()) {
        star = ChampionManager::ChampionStage->Actor;
        SetupActor(ChampionManager::ChampionStage->ActorToLoad());
    } else if (UseSpectacleModeActor()) {
        SetupActor(EnumName(star));
    } else if (testing && testingActor != ActorList::Default) {
        SetupActor(EnumName(testingActor));
    } else {
        SetupPlayerCharacter();
    }
    const Actor actor = AddToActorList(star);
    if (!testing) ConfigureCharacter();
    return actor;
}

// HandleCurrentActor adds the main star through here; HandleOtherActors appends the summoned one
// behind it. The rest of the code takes index 0 to be the main star.
Actor BaseGameController::AddToActorList(ActorList actor) {
    return actors.emplace_back(MakeActor(actor, *character));
}

void BaseGameController::ConfigureCharacter() {
    CosmeticCharacterSettings::SummonMaterialSetup(*character);
}

// Replaces character without removing the body it pointed to. A caller that swaps figures has to
// destroy the old one first, as SetPlayerCharToShowOnGameStatus does.
void BaseGameController::PlaceOnPitch(Node* body) {
    character = body;
    StandAt(*body, *InspectorVariables->defaultPosition);
}

void BaseGameController::SetupActor(const std::string& actor) {
    PlaceOnPitch(CreateActorCharacter(actor));
}

void BaseGameController::SetupPlayerCharacter() {
    // An empty look string reads as the default look.
    const std::string look = GameSettings::user ? GameSettings::user->cosmeticProfile : "";
    PlaceOnPitch(&CosmeticController::NewCharacter(CosmeticProfile(look), true, false));
}

// Makes a dressed body but does not place it, so the caller must stand it on a spot. A name that
// is not in ActorList still gets a model by that name, with the body parts of Default.
Node* BaseGameController::CreateActorCharacter(const std::string& actorPrefabName) {
    Node* body = &CreateActorModel(actorPrefabName);
    CosmeticCharacterSettings::SummonMaterialSetup(*body);
    BodyPartController::InstantiateBodyPart(*body).InstantiateBodyParts(
        ParseEnum<ActorList>(actorPrefabName).value_or(ActorList::Default));
    return body;
}

// Sets up a run that plays recorded inputs instead of the player's, so input is switched off here.
// The Default star stands for the player's own look, and any other is loaded by its name.
void BaseGameController::SetupPerformer(ActorList star, const std::vector<int>& mementos) {
    ConfigurePlayerFirst(
        {.isReplay = true, .hideSkip = false, .careTaker = GameAppDirector::LoadChallengeInputs(mementos)});
    inputController->canPerformInput = false;
    if (star == ActorList::Default) return SetupPlayerCharacter();
    SetupActor(EnumName(star));
}

void BaseGameController::HandleOtherActors(const Actor& actor) {
    if (IsChampionStage() || UseSpectacleModeActor()) return;
    // In a lesson a second star joins only when the main one is the Default figure.
    if (IsTutorialRun() && actor.type != ActorList::Default) return;
    // Only the first star found is summoned. With tricks for Default, A and B, A joins; B is not
    // in the actor list, so ActorOfCurrentTrick gives his tricks to index 0.
    const auto starTrick = std::find_if(trickList.begin(), trickList.end(),
                                        [](const TrickPtr& trick) { return trick->actor != ActorList::Default; });
    if (starTrick == trickList.end()) return;

    const ActorList star = (*starTrick)->actor;
    Node* body = CreateActorCharacter(EnumName(star));
    StandAt(*body, *InspectorVariables->summonPosition);
    actors.push_back(MakeActor(star, *body));
    m_miniGameData.CurrentActor = EnumName(star);
    StartRoutine(KeepSummonedStarOutOfSight(body));
}

// Takes a Ref because the star may be destroyed while the routine waits, so he is tested again
// after the waits and before he is touched.
Routine BaseGameController::KeepSummonedStarOutOfSight(Ref<Node> star) {
    // The camera backs away for a high ball, and a wider screen shows more to the sides: however far the star stood
    // aside, some ball of the player's would show him at the edge, so he is not drawn until his turn.
    ShowFigure(*star, false);
    // Once the camera stands where the match opens, and again once the match has framed its first ball, he steps out
    // of that picture, so that he is out of sight when he is shown and the camera turns to find him.
    co_await NextFrame();
    // The first pass goes ahead after a frame; the second waits until the match has started. Each
    // pass may move the spot by its own full distance.
    for (const bool started : {false, true}) {
        while (star && started && !HasStarted()) co_await NextFrame();
        co_await NextFrame();
        Node& summon = *InspectorVariables->summonPosition;
        // There is no wait inside this loop, so the whole sidestep happens within one frame. It
        // ends as soon as he is off the screen, and FarthestAside stops it after about thirty
        // steps if he never gets there.
        for (float aside = 0;
             star && selectedActor == 0 && aside < FarthestAside && ShowsOnScreen(*star, FleshAndSwing);
             aside += StepAside) {
            Vec3 place = summon.LocalPosition();
            // Steps away from the middle on the side where the spot already is: 2 becomes 2.1 and
            // -2 becomes -2.1.
            place.x += std::copysign(StepAside, place.x);
            summon.SetLocalPosition(place);
        }
    }
    while (star && selectedActor == 0) co_await NextFrame();
    if (star) ShowFigure(*star, true);
}

void BaseGameController::InstantiateActorAndGenerateMementosSeeingChallenge() {
    // currentChallenge must be set before this runs. If nobody has answered the challenge yet, an
    // empty answer is played, with no mementos.
    const PlayerChallenge answer = GameAppDirector::currentChallenge->challenged.value_or(PlayerChallenge{});
    PlaceOnPitch(isTutorial
                     ? CreateActorCharacter("Velka")
                     : &CosmeticController::NewCharacter(CosmeticProfile(answer.actor.customization), false, false));
    ConfigurePlayerFirst(
        {.isReplay = true, .hideSkip = false, .careTaker = GameAppDirector::LoadChallengeInputs(answer.mementos)});
    inputController->canPerformInput = false;
}

/// After watching an opponent, it is the player who stands behind the results.
void BaseGameController::SetPlayerCharToShowOnGameStatus() {
    // Running tweens and this controller's routines end first, so that they do not go on working
    // with the body destroyed below or the camera reset here.
    Tween::CancelAll();
    StopAllRoutines();
    AnimationController::instance()->Slow(1);
    InspectorVariables->cameraParent->SetEuler({0, 180, 0});
    Camera::Main()->fieldOfView = GameConfigs::FieldOfView;
    LoadingController::AnimationIn("");
    After(CurtainSeconds, LoadingController::AnimationOut);

    character->SetActive(false);
    character->Destroy();
    SetupPlayerCharacter();
    // The old entry refers to the destroyed body and its pivots, so it is built anew. The type is
    // kept because tricks are matched by it.
    actors.front() = MakeActor(actors.front().type, *character);
    // The summoned star may have been the selected one; from here GetCurrentActorGO answers with
    // the new figure.
    selectedActor = 0;
    AnimationController::instance()->SetupAnimationController();
}

// Null before the first star is set up. Otherwise selectedActor has to be a valid index, which is
// not checked.
Node* BaseGameController::GetCurrentActorGO() const {
    return actors.empty() ? nullptr : actors[selectedActor].body.Get();
}

// Falls back to the main star at index 0 when nobody in the list has the trick's type. Needs a
// current trick.
int BaseGameController::ActorOfCurrentTrick() const {
    for (size_t i = 0; i < actors.size(); ++i) {
        if (actors[i].type == currentTrick->actor) return static_cast<int>(i);
    }
    return 0;
}

// Searches the selected actor, whereas GetCurrentMovementBodyPart searches the one the current
// trick belongs to. The two can differ while a change of star is pending.
Node* BaseGameController::FindBodyPart(const std::string& name) const {
    return actors.empty() ? nullptr : FindPivot(actors[selectedActor], name);
}

// The movement's animationName doubles as the name of the pivot it is played with. Null when there
// is no movement, no star or no such pivot.
Node* BaseGameController::GetCurrentMovementBodyPart() const {
    if (!currentMovement || actors.empty()) return nullptr;
    return FindPivot(actors[ActorOfCurrentTrick()], currentMovement->animationName);
}

// Needs a star on the pitch whose body has a child named "Ball" with a BallAnimation on it.
BallAnimation* BaseGameController::BallFollower() const {
    return GetCurrentActorGO()->FindChild("Ball")->Get<BallAnimation>();
}

void BaseGameController::HandleScenario() {
    std::string scenario = GetCurrentScenario();
    // A peer may name a location that this game does not have, and then there is no light or music for it either.
    if (!SoundManager::GetSoundProperty(SoundManager::instance()->newMusics, scenario)) scenario = RandomArena();
    // Taken after the fallback, so the mini-game data, light, music and scene all start from the
    // same name.
    m_miniGameData.SceneName = scenario;
    CosmeticCharacterSettings::SetLightColorRamp(scenario);
    SoundManager::instance()->PlayMusic(scenario, false);
    LoadScenario(scenario);
}

std::string BaseGameController::RandomArena() const {
    return Random::Shared().Pick(SceneLocationItem::StandIns());
}

// The first case that applies wins: the lesson's scenery, a champion stage, a tournament, a star
// challenge, the challenge's arena, the user's own place and last the default one.
std::string BaseGameController::GetCurrentScenario() {
    const std::string& lessonScenery = AppEventsController::Settings().TutorialSceneToPlay;
    if (IsTutorialRun() && !lessonScenery.empty()) return lessonScenery;
    if (GameAppDirector::currentModeToSet == GameMode::Champion || IsChampionStage()) return scenarioToBeLoaded;
    // This marker serves once. It is cleared on use, so a second call falls through to the cases
    // below.
    if (scenarioToBeLoaded == "tournamentScenario") {
        scenarioToBeLoaded.clear();
        return SceneLocationItem::TournamentsPlace();
    }
    const std::string& stadium = SceneLocationItem::StarChallengesPlace();
    if (scenarioToBeLoaded == "starChallengeScenario") return stadium;
    if (const auto challenge = GameAppDirector::currentChallenge) {
        // The star challenge stadium is kept for star challenges: an ordinary challenge that names
        // it is moved to a random arena.
        return challenge->arena == stadium ? RandomArena() : challenge->arena;
    }
    return GameSettings::user ? GameSettings::user->profileSceneId : SceneLocationItem::DefaultPlace();
}

// A place that cannot be loaded is replaced by a random arena instead of stopping the match from
// opening.
void BaseGameController::LoadScenario(const std::string& scenario) {
    LoadLocation(SceneLocationItem::Load(scenario) ? scenario : RandomArena());
}

void BaseGameController::LoadLocation(const std::string& location) {
    // The match starts from the callback, once the location is there. The curtain opens last, when
    // the ball and the interface are already in place.
    StartRoutine(SceneShopController::LoadLocationScene(location, Guard(this, [this] {
                                                            CameraAnimation::blockCameraIntroSequence = true;
                                                            StartGame();
                                                            LoadingController::AnimationOut();
                                                        })));
}

void BaseGameController::StartGame() {
    // Update does nothing until this is set.
    _gameStarted = true;
    ball->SetRandomKickoff();
    ball->RestAtKickoff();
    ball->node().SetPosition(ball->startPosition);
    _ui->SetActive(true);
}

// Finds the name to show for a location id. Without a catalog or a matching item the id itself
// comes back, and an item without readable names gives its DisplayName.
std::string BaseGameController::GetCorrectScenaryName(const std::string& scenario) {
    const auto* catalog = NetworkManager::instance()->GetCatalog("Scenes");
    if (!catalog) return scenario;
    for (const protocol::CatalogItem& item : *catalog) {
        if (item.ItemId != scenario) continue;
        const auto names = ParseRecord<std::vector<LocalizedString>>(item.Description);
        if (!names || names->empty()) return item.DisplayName;
        // The current language is tried first, then English, then whatever comes first. For a
        // German player, names in French and English give the English one; names in French and
        // Spanish give the French one.
        for (const std::string& language : {LocalizationManager::GetCurrentLang(), std::string("en")}) {
            for (const LocalizedString& name : *names) {
                if (name.Key == language) return name.Text;
            }
        }
        return names->front().Text;
    }
    return scenario;
}

// A location may have its own sentence, under "PlayedAt_" and its id; otherwise the general one is
// used. Both are given the location's name to fill in.
std::string BaseGameController::PlayedAt(const std::string& scenario) {
    const std::optional<std::string> own = LocalizationManager::GetValue("PlayedAt_" + scenario);
    return Format(own ? *own : Localized("PlayedAt"), GetCorrectScenaryName(scenario));
}

} // namespace QovGameLogic
