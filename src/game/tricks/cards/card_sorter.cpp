#include "game/tricks/cards/card_sorter.h"

#include "game/data/game_settings.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {

CardSorter::CardSorter(const std::vector<std::vector<ActorList>>& starGroups) {
    Append(ActorList::Graziel);
    for (const CardPtr& card : GameSettings::user->activatedTricks) {
        if (card->trick->rarity == RarityType::Legendary) Append(card->trick->actor);
    }
    for (const std::vector<ActorList>& group : starGroups) {
        for (const ActorList star : group) Append(star);
    }
}

int CardSorter::Compare(ActorList x, ActorList y) const {
    const auto placeOfX = std::ranges::find(actorsOrderByGroupsList, x);
    const auto placeOfY = std::ranges::find(actorsOrderByGroupsList, y);
    return placeOfX < placeOfY ? -1 : placeOfX > placeOfY ? 1 : 0;
}

void CardSorter::Append(ActorList star) {
    if (std::ranges::count(actorsOrderByGroupsList, star) == 0) actorsOrderByGroupsList.push_back(star);
}

} // namespace QovGameLogic
