#pragma once

#include "protocol/catalog.h"
#include "protocol/chest_lot.h"

#include <vector>

namespace nd::protocol {

/// The reply of "GetDailyReward": the chest's prize, which the service has given already, and the lots that it was
/// drawn from. On the wire a day without a chest is the number 0 alone.
struct DailyChestReply : Balances {
    /// The bundle that was given; empty on a day without a chest.
    std::string earned;
    std::vector<ChestLot> possibles;
    bool operator==(const DailyChestReply&) const = default;

    [[nodiscard]] bool HasChest() const { return !earned.empty(); }

    [[nodiscard]] Json WriteJson() const {
        if (!HasChest()) return 0;
        Json chest = nd::ToJson<Balances>(*this);
        chest.Set("earned", earned).Set("possibles", nd::ToJson(possibles));
        return chest;
    }
    void ReadJson(const Json& json) {
        if (json.IsNumber()) return;
        nd::ReadJson<Balances>(json, *this);
        nd::ReadJson(json["earned"], earned);
        nd::ReadJson(json["possibles"], possibles);
    }
};

} // namespace nd::protocol
