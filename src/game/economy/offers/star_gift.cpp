/*
 * Applies a star's card that was given for free to the local player data, then refreshes the
 * profile view.
 */
#include "game/economy/offers/star_gift.h"

#include "game/data/game_settings.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/tricks/cards/card_model.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {

namespace StarGift {

bool IsOwned(const CardPtr& card) {
    return !FindCard(GameSettings::deactivatedTricks, card->trick->id);
}

// Ownership is the absence of the card's trick from the deactivated ones, so it is tested before
// UnlockCardToPlayer.
void Receive(const CardPtr& card) {
    if (IsOwned(card)) {
        CharacterProgressManager::UpgradeDuplicateStar(card);
    } else {
        GameSettings::UnlockCardToPlayer(ToText(card->trick->id));
    }
    ProfileView::Refresh();
}

} // namespace StarGift

} // namespace QovGameLogic
