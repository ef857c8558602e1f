#include "game/data/game_settings.h"

#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {
namespace {

CardPtr FindPlayerCard(const std::function<bool(const TrickData&)>& matches) {
    if (!GameSettings::user) return nullptr;
    const Profile& user = *GameSettings::user;
    for (const CardList* cards :
         {&user.deckStats, &user.activatedTricks, &std::as_const(GameSettings::deactivatedTricks)}) {
        for (const CardPtr& card : *cards) {
            if (matches(*card->trick)) return card;
        }
    }
    return nullptr;
}

/// Moves a card from the ones not owned to the end of the owned ones. Null when it is not among them.
CardPtr TakeOwnership(int trickId) {
    const CardPtr card = FindCard(GameSettings::deactivatedTricks, trickId);
    if (!card) return nullptr;
    std::erase(GameSettings::deactivatedTricks, card);
    GameSettings::user->activatedTricks.push_back(card);
    return card;
}

} // namespace

CardPtr GameSettings::GetCardModel(int trickId) {
    return FindPlayerCard([trickId](const TrickData& trick) { return trick.id == trickId; });
}

CardPtr GameSettings::GetCardModel(const TrickData& trick) {
    return GetCardModel(trick.id);
}

CardPtr GameSettings::GetCardModel(ActorList star) {
    return FindPlayerCard([star](const TrickData& trick) { return trick.actor == star; });
}

CardPtr TrickData::GetCardModel() const {
    return GameSettings::GetCardModel(id);
}

CardPtr TrickData::GetCardModel(ActorList star) {
    return GameSettings::GetCardModel(star);
}

CardPtr GameSettings::AddCardToTrick(int trickId, int copies) {
    const CardPtr inDeck = IncrementTrick(FindCard(user->deckStats, trickId), copies);
    const CardPtr owned = IncrementTrick(FindCard(user->activatedTricks, trickId), copies);
    if (const CardPtr won = TakeOwnership(trickId)) {
        won->level = 1;
        won->trick->deactiveToPlayer = false;
        return IncrementTrick(won, 1);
    }
    return owned ? owned : inDeck;
}

CardPtr GameSettings::UnlockCardToPlayer(const std::string& itemID) {
    const std::optional<int> trickId = ParseInt(itemID);
    const CardPtr card = trickId ? TakeOwnership(*trickId) : nullptr;
    if (card) ++card->level;
    return card;
}

CardPtr GameSettings::IncrementTrick(CardPtr card, int copies) {
    if (card) card->cards += copies;
    return card;
}

int GameSettings::GetPlayerHigestCardLevel() {
    int highest = 2;
    for (const CardList* cards : {&user->activatedTricks, &user->deckStats}) {
        for (const CardPtr& card : *cards) highest = std::max(highest, card->level);
    }
    return highest;
}

int GameSettings::GetActorProgression(int trickId) {
    const CardPtr card = FindCard(user->activatedTricks, trickId);
    return card ? card->level : 0;
}

void GameSettings::SetActorNewLevel(int trickId, int levels) {
    if (const CardPtr card = FindCard(user->activatedTricks, trickId)) card->level += levels;
    SaveData();
}

} // namespace QovGameLogic
