/*
 * Keeps the player's bag slots as user data and fills them with drawn bags. A change is made on a
 * loaded copy and stored through SaveSlots, which sets the waiting bags' states anew.
 */
#include "service/rules/bag_slots.h"

namespace nd::service {

using protocol::BagSlot;
using protocol::BagSlotState;

namespace {

// With occurrences 5, 3 and 2 the draw is below 10. A draw of 6 leaves 1 after the first bag and
// -2 after the second, which is taken.
const protocol::Rewardbag& DrawBag(const Context& context) {
    int total = 0;
    for (const protocol::Rewardbag& bag : context.data.Bags()) total += bag.Occurrence;
    int draw = context.random.Range(0, total);
    for (const protocol::Rewardbag& bag : context.data.Bags()) {
        draw -= bag.Occurrence;
        if (draw < 0) return bag;
    }
    throw std::logic_error("No bag has an occurrence");
}

} // namespace

BagSlots LoadSlots(const Player& player) {
    return player.UserData<BagSlots>("slots");
}

void SaveSlots(Player& player, BagSlots& slots) {
    const bool unlocking = std::ranges::count(slots, BagSlotState::Oppened, &BagSlot::state) != 0;
    for (BagSlot& slot : slots) {
        // Empty slots and the one unlocking keep their state.
        if (slot.state == BagSlotState::CanOpen || slot.state == BagSlotState::Locked) {
            slot.state = unlocking ? BagSlotState::Locked : BagSlotState::CanOpen;
        }
    }
    player.SetUserData("slots", slots);
}

bool AddBagToSlots(Player& player) {
    BagSlots slots = LoadSlots(player);
    const auto empty = std::ranges::find(slots, BagSlotState::Empty, &BagSlot::state);
    // Returns before a bag is drawn or anything is stored.
    if (empty == slots.end()) return false;
    *empty = {BagSlotState::CanOpen, DrawBag(player.Surroundings()).Id};
    SaveSlots(player, slots);
    return true;
}

} // namespace nd::service
