#pragma once

#include "base/record.h"

#include <string>

namespace nd::protocol {

/// One of the daily chest's lots that the player did not draw, shown in the chests that were not chosen.
struct ChestLot {
    static constexpr int Coins = 0, Bundle = 1;

    /// A bundle's item id.
    std::string id;
    int type = Bundle;
    ND_FIELDS(id, type)
    bool operator==(const ChestLot&) const = default;
};

} // namespace nd::protocol
