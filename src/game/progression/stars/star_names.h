#pragma once

#include "game/prelude.h"

#include "game/data/constants.h"
#include "game/tricks/cards/card_model.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

/// What the player reads; empty for what is no playable star.
[[nodiscard]] inline std::string DisplayNameOf(ActorList star) {
    const auto entry = Constants::ACTOR_TO_STRING.find(star);
    return entry == Constants::ACTOR_TO_STRING.end() ? std::string{} : entry->second;
}

/// The name of a star's trick in the player's language.
[[nodiscard]] inline std::string TrickNameOf(const CardModel& card) {
    return LocalizationManager::GetValue(card.Description).value_or(card.trick->name);
}

} // namespace QovGameLogic
