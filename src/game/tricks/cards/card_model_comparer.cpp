#include "game/tricks/cards/card_model_comparer.h"

#include <tuple>

#include "base/text.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {

int CardModelComparer::Compare(const CardModel& x, const CardModel& y) {
    const auto key = [](const TrickData& trick) {
        return std::tuple(trick.unlockLevel, trick.rarity, ToLower(trick.name), trick.name);
    };
    const auto first = key(*x.trick), second = key(*y.trick);
    return first < second ? -1 : second < first ? 1 : 0;
}

} // namespace QovGameLogic
