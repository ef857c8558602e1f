/*
 * Picks what follows the loading screen. Outside `ShowingChallenge` it waits for one turn of the
 * icon and loads `scene`. Otherwise it takes the challenge that was handed over or requests one,
 * puts the player's own star into its trick list, and goes on to `scene`, directly or by way of
 * the pre-game screen. The selection methods further down list the owned stars and show one body
 * at a time.
 */
#include "game/modes/pre_match/loading_game_mode.h"

#include "engine/ui/text.h"
#include "game/app/transition/loading_controller.h"
#include "game/backend/network_manager.h"
#include "game/characters/figure.h"
#include "game/data/game_settings.h"
#include "game/match/game_app_director.h"
#include "game/modes/challenges/challenge.h"
#include "game/modes/pre_match/pre_game_controller.h"
#include "game/progression/stars/star_names.h"
#include "game/progression/stars/trial_star_manager.h"
#include "game/tutorial/engine/tutorial_manager.h"

namespace QovGameLogic {
namespace {

// Both the icon's turn and the wait before the scene loads, so the icon comes full circle as the
// scene changes.
constexpr float TurnSeconds = 2;

/// One entry for each card.
std::vector<ActorList> OwnedStars() {
    std::vector<ActorList> stars;
    for (const CardPtr& card : GameSettings::user->OwnedCards()) {
        const ActorList star = card->trick->actor;
        if (star != ActorList::Default && star != ActorList::Tutorial) stars.push_back(star);
    }
    return stars;
}

bool IsOnTrial(ActorList star) {
    // The callback writes to this local by reference, so it has to run before `IsStarIsLocked`
    // returns; if it doesn't run, the star counts as not on trial.
    bool onTrial = false;
    TrialStarManager::IsStarIsLocked(star, [&](TrialStarManager::StarStatus status, const auto&) {
        onTrial = status == TrialStarManager::StarStatus::CanPlay;
    });
    return onTrial;
}

} // namespace

void LoadingGameMode::Start() {
    const Tween turn = Tween::Spin(*loadingIcon, {0, 0, -1}, 360, TurnSeconds);
    if (GameAppDirector::currentModeToSet != GameMode::ShowingChallenge) {
        LoadingController::AnimationOut();
        After(TurnSeconds, [this] { Scenes::Load(scene); });
        return;
    }
    // A request has no known length, so the icon turns until the scene changes.
    turn.Repeat();
    // The menu empties the hand-over, so a challenge in it was put there to be played: by the inbox, say.
    SetReceivedChallenge(GameAppDirector::currentChallenge);
}

void LoadingGameMode::RequestChallenge() {
    NetworkManager::instance()->GetAvailableChallenge(Bind(this, &LoadingGameMode::SetReceivedChallenge),
                                                      GameSettings::user->level());
}

void LoadingGameMode::SetReceivedChallenge(std::shared_ptr<Challenge> res) {
    // `Start` passes null when nothing was handed over, which is what sends the first request. The
    // answer comes back through this same method.
    if (!res) return RequestChallenge();
    // A challenge that is already set stays; only a requested one is stored here, for the scenes
    // that read it later.
    if (!GameAppDirector::currentChallenge) GameAppDirector::currentChallenge = res;
    trickList = TrickData::LoadOnDemandTrickList(res->tricklist);
    if (NeedToCallActor(trickList)) SelectActor();

    // A tutorial or a level-up challenge skips the pre-game screen. The tricks are settled before
    // this choice, so both ways start from the same list.
    if (FindComponent<TutorialManager>() || GameAppDirector::isLevelUpChalange()) {
        Scenes::Load(scene);
    } else {
        ShowPreGame(std::move(res));
    }
}

void LoadingGameMode::ShowPreGame(std::shared_ptr<Challenge> json) {
    HUD->SetActive(false);
    // The scene's name is copied into the callback, which therefore doesn't depend on this
    // component when it runs.
    PreGameController::Show(std::move(json), [next = scene] { LoadingController::AnimationIn(next); });
}

bool LoadingGameMode::NeedToCallActor(const TrickList& tricks) {
    return std::any_of(tricks.begin(), tricks.end(),
                       [](const TrickPtr& trick) { return trick->actor != ActorList::Default; });
}

TrickList LoadingGameMode::GetTricksByActorUsingCards(const CardList& cards, ActorList actor) {
    TrickList tricks;
    for (const CardPtr& card : cards) {
        if (card->trick->actor == actor) tricks.push_back(card->trick);
    }
    return tricks;
}

// Looks for a trick of the selected star among the owned cards, then among the deactivated ones if
// the star is on trial, and last for an owned trick of the `Default` actor.
void LoadingGameMode::SelectActor() {
    selectedActor = GameSettings::user->selectedSummon;
    TrickList candidates = GetTricksByActorUsingCards(GameSettings::user->OwnedCards(), selectedActor);
    if (candidates.empty() && IsOnTrial(selectedActor)) {
        candidates = GetTricksByActorUsingCards(GameSettings::deactivatedTricks, selectedActor);
    }
    if (candidates.empty()) {
        selectedActor = ActorList::Default;
        candidates = GetTricksByActorUsingCards(GameSettings::user->OwnedCards(), selectedActor);
    }
    // With nothing to put in, the challenge's own tricks stay.
    if (candidates.empty()) return;
    for (TrickPtr& trick : trickList) {
        // Every trick that names an actor becomes the same first candidate, and the others keep
        // their places: Default, A, B turns into Default, C, C.
        if (trick->actor != ActorList::Default) trick = candidates.front();
    }
}

// Stops at the first trick whose actor has no owned card and leaves that actor in `missingActor`,
// which keeps its old value when none is missing. `actorsList` is refreshed either way.
bool LoadingGameMode::MissingActor(const TrickList& tricks) {
    actorsList = OwnedStars();
    const CardList cards = GameSettings::user->OwnedCards();
    for (const TrickPtr& trick : tricks) {
        if (!GetTricksByActorUsingCards(cards, trick->actor).empty()) continue;
        missingActor = trick->actor;
        return true;
    }
    return false;
}

void LoadingGameMode::ShowSelectionScreen() {
    HUD->SetActive(false);
    SelectionScreen->SetActive(true);
    // The old bodies go before new ones are made, and `actors` is emptied with them so that no
    // entry refers to a destroyed body.
    playerPosition->DestroyChildren();
    actors.clear();
    actorsList = OwnedStars();
    for (const ActorList star : actorsList)
        actors.push_back({.type = star, .body = CreateActorModel(EnumName(star), playerPosition)});
    ShowActor(selectedActorIndex);
}

void LoadingGameMode::ShowActor(int index) {
    const int count = static_cast<int>(actors.size());
    if (count == 0) return;
    // Wraps a step past either end: of 4 stars, -1 gives 3 and 4 gives 0. An index below `-count`
    // would stay negative.
    selectedActorIndex = (index + count) % count;
    for (int i = 0; i < count; ++i) actors[i].body->SetActive(i == selectedActorIndex);
    playerName->SetText(DisplayNameOf(actors[selectedActorIndex].type));
    quantityActors->SetText(Format("{} / {}", selectedActorIndex + 1, count));
}

} // namespace QovGameLogic
