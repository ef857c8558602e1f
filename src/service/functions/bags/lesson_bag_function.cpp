#include "service/frame/limits.h"
#include "service/frame/server_function.h"
#include "service/rules/bag_rolls.h"
#include "service/rules/bag_slots.h"

namespace nd::service {
namespace {

using State = protocol::BagSlotState;

void EmptyLessonSlot(Player& player) {
    BagSlots slots = LoadSlots(player);
    auto slot = std::ranges::find(slots, State::Oppened, &protocol::BagSlot::state);
    if (slot == slots.end()) slot = std::ranges::find(slots, State::CanOpen, &protocol::BagSlot::state);
    if (slot != slots.end()) *slot = {};
    SaveSlots(player, slots);
}

/// The lesson's free bag, whose contents are fixed because the next lessons use them. Asked for again, as by a lesson
/// that starts over, it is empty and no error.
protocol::PaidBag GrantSpecificTrainingLoot(Call& call) {
    if (!TryUse(call.player, "lessonBag", Period::Ever)) return {};
    EmptyLessonSlot(call.player);

    const auto contents = FromJson<protocol::RewardBagPrize>(call.data.Table("lesson_bag"));
    protocol::RewardBagPrize prize{.coins = contents.coins, .gem = contents.gem};
    call.player.Earn(protocol::Currency::Coins, prize.coins);
    call.player.Earn(protocol::Currency::Gems, prize.gem);
    for (const protocol::RewardRoll& roll : contents.rolls)
        GrantDrop(call.player, {.id = roll.id, .skin = roll.Skin}, roll.type, roll.quantity, prize);
    return {{}, prize};
}

const ServerFunction grantLessonBag{protocol::functions::GrantSpecificTrainingLoot, GrantSpecificTrainingLoot};

} // namespace
} // namespace nd::service
