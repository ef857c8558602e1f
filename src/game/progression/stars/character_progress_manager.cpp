/*
 * Chooses the star that the player has to beat for the next level and makes the challenge against
 * it. `LevelUpWindowSetup` starts the cards spinning and takes a given star or asks for a draw,
 * while the video and the paid draw replace that choice through `ShowDraw`. Each way ends in
 * `SelectActor`, which leaves the result in the static `selectedCardModel`. `SetCurrentActorList`
 * has to run before it, because the current list supplies the substitute for a star without a
 * card.
 */
#include "game/progression/stars/character_progress_manager.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "game/characters/locations/scene_location_item.h"
#include "game/data/game_settings.h"
#include "game/match/match_types.h"
#include "game/modes/challenges/challenge.h"
#include "game/progression/level_up/character_progress_ui_manager.h"
#include "game/progression/stars/star_names.h"
#include "game/progression/stars/stars_randomize_controller.h"
#include "game/tricks/data/movement_data.h"
#include "game/tricks/data/trick_data.h"
#include "game/tricks/screens/base_card_info.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

using RandomizeResult = StarsRandomizeController::RandomizeResult;

constexpr float SpinSeconds = 1;

/// A star's miss weighs as much as an excellent touch.
int WeightOf(int grade) {
    if (grade == static_cast<int>(BallHitRange::Perfect)) return 3;
    return grade == static_cast<int>(BallHitRange::Good) ? 1 : 2;
}

// A list shorter than the run repeats its last grade, and an empty one counts every touch as good.
int GradeAt(const std::vector<int>& mementos, std::size_t index) {
    if (mementos.empty()) return static_cast<int>(BallHitRange::Good);
    return mementos[std::min(index, mementos.size() - 1)];
}

// A level past the end of the list earns the points of its last entry, and a movement without a
// list earns none.
int PointsAt(const MovementData& movement, std::size_t level) {
    const auto& points = movement.rewardPointList;
    return points.empty() ? 0 : points[std::min(level, points.size() - 1)].points;
}

// `touch` runs on from trick to trick, because the grades are listed for the whole run. Three
// movements of 10 points with the grades perfect and good score 30 + 10 + 10 = 50, as the last
// grade is used twice.
int ScoreOfRun(const std::vector<int>& tricks, const std::vector<int>& mementos) {
    int score = 0;
    std::size_t touch = 0;
    for (const TrickPtr& trick : TrickData::LoadOnDemandTrickList(tricks)) {
        const int level = GameSettings::GetActorProgression(trick->id);
        for (const MovementPtr& movement : trick->movementList)
            score += PointsAt(*movement, level) * WeightOf(GradeAt(mementos, touch++));
    }
    return score;
}

} // namespace

void CharacterProgressManager::Wake() {
    // A second manager removes its whole node and leaves the first in place.
    if (instance) return node().Destroy();
    instance = this;
}

void CharacterProgressManager::BuildStarChallengeSequence() {
    // A name without a card is left out, so the sequence holds no null cards. It is appended to,
    // not rebuilt.
    for (const Json& name : GameSettings::Config("starChallengeSequence").Items()) {
        if (CardPtr card = GetActorCardModel(name.Text())) starChallengeSequence.push_back(std::move(card));
    }
}

void CharacterProgressManager::SetCurrentActorList() {
    currentActorCardModelList = starChallengeSequence;
    // The minimum matters when the sequence is short: `resize` alone would fill the list up with
    // null cards.
    currentActorCardModelList.resize(std::min<std::size_t>(starChallengeSequence.size(), MAX_ACTOR_LIST_CONT + 1));
}

CardList CharacterProgressManager::GetActorCardsList() {
    CardList cards = GameSettings::deactivatedTricks;
    const CardList& owned = GameSettings::user->activatedTricks;
    cards.insert(cards.end(), owned.begin(), owned.end());
    // Cards of ordinary tricks have no star. They are removed from a copy, so the player's own
    // lists stay as they are.
    std::erase_if(cards, [](const CardPtr& card) { return card->trick->actor == ActorList::Default; });
    return cards;
}

// Null when no card outside the deck has exactly this enum name. Of two cards for one star, the
// one not owned is found first.
CardPtr CharacterProgressManager::GetActorCardModel(std::string_view actorName) {
    for (const CardPtr& card : GetActorCardsList()) {
        if (EnumName(card->trick->actor) == actorName) return card;
    }
    return nullptr;
}

void CharacterProgressManager::SelectActor(ActorList actor) {
    selectedCardModel = GetActorCardModel(EnumName(actor));
    // With an empty current list the selection stays null.
    if (!selectedCardModel && !currentActorCardModelList.empty())
        selectedCardModel = Random::Shared().Pick(currentActorCardModelList);
}

// Levels count from 1 and the list from 0, so level 3 reads the entry at index 2. A missing or
// malformed list, or a level outside it, gives `Default`, which leads to a draw.
ActorList CharacterProgressManager::FixedActor(int level) {
    const auto stars = TryFromJson<std::vector<int>>(GameSettings::Config("gameSettings")["LevelUpActorSequence"]);
    if (!stars || level < 1 || level > std::ssize(*stars)) return ActorList::Default;
    return static_cast<ActorList>((*stars)[level - 1]);
}

// `card` must not be null. The rival gets the player's own level, and its score is worked out from
// the tricks and grades rather than passed in.
std::shared_ptr<Challenge> CharacterProgressManager::GenerateChallengeObject(const CardPtr& card,
                                                                             const std::vector<int>& tricks,
                                                                             const std::vector<int>& mementos) {
    auto challenge = std::make_shared<Challenge>();
    // The rival is the star that the offer names, and so is what the results show beside its score.
    const std::string star = DisplayNameOf(card->trick->actor);
    challenge->challenger = {.name = star.empty() ? TitleOf(*card->trick) : star,
                             .level = GameSettings::user->level(),
                             .mementos = mementos,
                             .score = ScoreOfRun(tricks, mementos),
                             .charaterPrefab = std::string{EnumName(card->trick->actor)}};
    challenge->challenged.emplace();
    challenge->tricklist = tricks;
    // At home: a challenge that named the stars' own place would be played elsewhere.
    challenge->arena = SceneLocationItem::DefaultPlace();
    return challenge;
}

void CharacterProgressManager::LevelUpWindowSetup(ActorList actor, Action callbackOnFinishRandomize) {
    SetCurrentActorList();
    m_spin.Stop();
    if (!StarsRandomizeController::IsActorRandomized() || actor == ActorList::Hulmar || actor == ActorList::Rasmira)
        m_spin = StartRoutine(SpinAfterEnterAnimation());

    // It captures the callback but not the manager, and what it calls is static, so a late reply
    // can still be handled after the menu has gone. The star is selected before the callback runs,
    // which can therefore read `selectedCardModel`.
    const auto choose = [callback = std::move(callbackOnFinishRandomize)](const RandomizeResult& result) {
        // Free, unless the service held a draw whose reply never came, whose charge the reply has shown.
        ProfileView::Refresh();
        SelectActor(result.randomizedActor);
        if (callback) callback();
    };
    // A given star needs no service, so the callback has already run when this returns.
    if (actor != ActorList::Default) return choose({.randomizedActor = actor});
    m_randomizeController->PayToRandomize(GameSettings::user->level(), false, choose, true);
}

Routine CharacterProgressManager::SpinAfterEnterAnimation() {
    CharacterProgressUIManager::instance->HideAlertButtons();
    // The flag is set only once the animator is active, and the second is counted from when the
    // spin itself begins, not from the entrance. The tag has to match the animator's spelling.
    co_await Until([this] { return cardsAnimator->IsActiveAndEnabled(); });
    cardsAnimator->SetBool("SpinAfterEnter", true);
    co_await Until([this] { return cardsAnimator->CurrentState().tag == "Spining"; });
    co_await RealSeconds(SpinSeconds);
    // The pictures change while the cards still spin, before the end of the spin brings them to
    // rest.
    CharacterProgressUIManager::UpdateLevelUpAlertWindowImages();
    EndSpin();
}

void CharacterProgressManager::RandomizeWithAd() {
    cardsAnimator->CrossFade("Spin", 0);
    // This draw gives its star at once, without waiting for a reply. If it yields `Default`,
    // nothing is kept and `SelectActor` picks at random from the current list.
    const ActorList drawn = m_randomizeController->Randomize(GameSettings::user->level());
    // Kept as a paid draw is, so that the alert opened again shows the star that the video won.
    if (drawn != ActorList::Default) GameSettings::user->RandomizedActor = drawn;
    ShowDraw(drawn);
}

void CharacterProgressManager::PayActorRandomize() {
    cardsAnimator->CrossFade("Spin", 0);
    const auto onDrawn = Keep(this, [this](const RandomizeResult& result) {
        const bool paid = result.status == StarsRandomizeController::RandomizeStatus::Success;
        // A draw that fails keeps the star selected before, but must still end the spin that began
        // above.
        if (!IsDestroyed()) paid ? ShowDraw(result.randomizedActor) : EndSpin();
    });
    m_randomizeController->PayToRandomize(GameSettings::user->level(), true, onDrawn, false,
                                          Bind(this, &CharacterProgressManager::EndSpin));
}

void CharacterProgressManager::ShowDraw(ActorList actor) {
    // Selected first, so that `selectedCardModel` already holds the new star when the window is
    // told of the draw.
    SelectActor(actor);
    CharacterProgressUIManager::instance->OnActorRandomized();
    EndSpin();
}

// The opening spin, a finished draw and a failed payment all stop the cards here.
void CharacterProgressManager::EndSpin() {
    cardsAnimator->SetBool("SpinEnd", true);
}

} // namespace QovGameLogic
