#pragma once

#include "base/record.h"

#include <string>

namespace nd::protocol {

/// The reply of "GetCurrentActiveBonus": today's bonus event, or one with the id 404 that names none.
struct LiveOpsBonus {
    /// The game's number for the bonus, 404 for none.
    int Id = 0;
    std::string Name;
    bool IsEnable = false;
    /// Localization keys.
    std::string TitleKey, DescriptionKey, BonusKey;
    ND_FIELDS(Id, Name, IsEnable, TitleKey, DescriptionKey, BonusKey)
};

} // namespace nd::protocol
