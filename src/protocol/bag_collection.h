#pragma once

#include "protocol/paid_bag.h"

#include <optional>

namespace nd::protocol {

/// The reply of "CheckGrantTrainingLootbox": what the slot's bag gave, once its time is up, or else every slot as it
/// stands. On the wire the slots are the list alone.
struct BagCollection : PaidBag {
    /// The slots, while the bag still unlocks, in place of a prize.
    std::optional<BagSlots> slots;

    [[nodiscard]] Json WriteJson() const { return slots ? nd::ToJson(*slots) : nd::ToJson<PaidBag>(*this); }
    void ReadJson(const Json& json) {
        if (json.IsArray()) {
            nd::ReadJson(json, slots.emplace());
        } else {
            nd::ReadJson<PaidBag>(json, *this);
        }
    }
};

} // namespace nd::protocol
