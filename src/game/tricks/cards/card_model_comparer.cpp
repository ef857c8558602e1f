#include "game/tricks/cards/card_model_comparer.h"

#include <tuple>

#include "base/text.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {

int CardModelComparer::Compare(const CardModel& x, const CardModel& y) {
    const auto key = [](const TrickData& trick) {
        return std::tuple(trick.unlockLevel, trick.rarity, ToLower(trick.name), trick.name);
    };
    const auto order = key(*x.trick) <=> key(*y.trick);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace QovGameLogic
