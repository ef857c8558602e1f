/*
 * Lays the card scene over the current one and fills its slots from the current challenge's trick
 * list, hiding the slots that the list doesn't reach. `OnClick` hands control on through the
 * callback that `Show` stored.
 */
#include "game/modes/pre_match/cards_shuffle_controller.h"

#include "game/data/game_settings.h"
#include "game/match/game_app_director.h"
#include "game/modes/challenges/challenge.h"
#include "game/modes/results/game_status_card_info.h"

namespace QovGameLogic {
namespace {

// A `Star` trick gives way to the one on the card of the player's `selectedSummon`, and stays as
// it is if no such card is found.
TrickPtr AsThePlayerPlaysIt(const TrickPtr& trick) {
    if (trick->type != TrickType::Star) return trick;
    const CardPtr own = TrickData::GetCardModel(GameSettings::user->selectedSummon);
    return own ? own->trick : trick;
}

} // namespace

void CardsShuffleController::Show(Action callback) {
    if (std::exchange(m_isLoaded, true)) return;
    m_callback = std::move(callback);
    Scenes::LoadAdditive(SceneName);
}

void CardsShuffleController::Start() {
    const auto challenge = GameAppDirector::currentChallenge;
    const TrickList tricks = challenge ? TrickData::LoadOnDemandTrickList(challenge->tricklist) : TrickList{};
    for (size_t i = 0; i < cardsImages.size(); ++i) {
        Node& holder = *cardsImages[i]->Parent();
        const bool used = i < tricks.size();
        holder.SetActive(used);
        // Slots fill in order, so a row whose first holder is unused is empty. Five tricks fill
        // the rows from 0 and 3 and hide the one from 6.
        if (holder.SiblingIndex() == 0) holder.Parent()->SetActive(used);
        if (used) GameStatusCardInfo::CreateCard(*cardsImages[i]).SetData(AsThePlayerPlaysIt(tricks[i]), 0);
    }
    if (tricks.size() == 4) {
        // Two and two, not three and a straggler.
        Node& third = *cardsImages[2]->Parent();
        // This waits until the loop is done, because the loop goes by each holder's place in its
        // row.
        third.SetParent(cardsImages[3]->Parent()->Parent());
        third.MoveToFirst();
    }
}

void CardsShuffleController::OnClick() {
    m_isLoaded = false;
    if (const Action done = std::exchange(m_callback, nullptr)) done();
}

} // namespace QovGameLogic
