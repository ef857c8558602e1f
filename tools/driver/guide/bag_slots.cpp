// The menu's bag slots, tended as a player does between matches.

#include "driver/guide/bag_slots.h"

#include "driver/guide/settle.h"
#include "driver/screen_reader.h"
#include "protocol/rewards.h"

namespace QovGameLogic::driving {
namespace {

/// Whether that part of the slot's tile shows: "Ready", "Countdown" or "Start".
bool Shows(int slot, std::string_view part) {
    const Node* tile = FindNode(Format("BagSlot{}", slot));
    const Node* shown = tile ? tile->FindDescendant(part) : nullptr;
    return shown && shown->IsActiveInHierarchy();
}

std::optional<int> SlotShowing(std::string_view part) {
    for (int slot = 0; slot < protocol::BagSlotCount; ++slot) {
        if (Shows(slot, part)) return slot;
    }
    return std::nullopt;
}

} // namespace

bool TendBagSlots(Driver& driver) {
    if (const std::optional<int> ready = SlotShowing("Ready")) {
        driver.Tap(Format("BagSlot{}", *ready));
        SettleOnMenu(driver);
        return true;
    }
    // One bag opens at a time; the others wait, locked.
    const std::optional<int> waiting = SlotShowing("Start");
    if (!waiting || SlotShowing("Countdown")) return false;
    driver.Tap(Format("BagSlot{}", *waiting));
    driver.Tap("StartTrainingButton");
    SettleOnMenu(driver);
    return true;
}

} // namespace QovGameLogic::driving
