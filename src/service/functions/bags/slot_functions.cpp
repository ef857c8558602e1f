/*
 * Takes a bag in one of the player's slots from waiting to paid out. A bag goes from CanOpen to
 * Oppened, which starts its clock, and is ready once the clock runs out; it is then collected,
 * which empties the slot. Gems or a video can end the wait early, and a video can also shorten it.
 * Calls that name a slot load all slots, change the one and must save the whole set again.
 */
#include "service/frame/calendar.h"
#include "service/frame/limits.h"
#include "service/frame/server_function.h"
#include "service/rules/bag_rolls.h"
#include "service/rules/bag_slots.h"

namespace nd::service {
namespace {

using protocol::BagSlot;
using protocol::Rewardbag;
using State = protocol::BagSlotState;

/// The slot that a call names, among the caller's.
struct NamedSlot {
    // The range check on boxid comes first, so a bad index is refused as an argument and does not
    // reach at() as an exception.
    NamedSlot(const Call& call, const Argument& argument)
        : all(LoadSlots(call.player)), slot(all.at(argument["boxid"].Int(0, protocol::BagSlotCount - 1))) {}

    // Must stay declared before slot, which refers into it: members are initialized in this order.
    // A copy of the struct would still refer to the slots of the original.
    BagSlots all;
    BagSlot& slot;
};

const Rewardbag& ReadBag(const Call& call, const Argument& argument) {
    (void)argument["trainingMode"].OneOf({"commonTraining"});
    const Rewardbag* bag = call.data.FindBag(argument["trainingType"].Text());
    if (!bag) argument["trainingType"].Reject("is not a bag");
    return *bag;
}

// The type comes from storage and not from the caller, so an unknown bag is a logic error here,
// where ReadBag refuses the argument.
const Rewardbag& BagIn(const Call& call, const BagSlot& slot) {
    const Rewardbag* bag = call.data.FindBag(slot.type);
    if (!bag) throw std::logic_error("A slot holds the unknown bag " + slot.type);
    return *bag;
}

// The clock counts as well as the state: an Oppened bag is ready from the very moment of its
// timestamp, even if no call has yet marked it CanGrant.
bool IsReady(const Call& call, const BagSlot& slot) {
    return slot.state == State::CanGrant || (slot.state == State::Oppened && call.now >= slot.timestamp);
}

// Collecting a bag and skipping minutes share this one pace, so a video for either holds back the
// next for both.
bool TryWatchVideo(Call& call) {
    return TryKeepPace(call.player, "bagVideo", call.data.Tuned().videoPace);
}

// The caller must have made sure that the bag is ready or paid for; nothing is checked here. The
// bag is looked up before the slot is cleared, because clearing loses its type.
protocol::BagCollection Collect(Call& call, NamedSlot& named) {
    const Rewardbag& bag = BagIn(call, named.slot);
    named.slot = {};
    SaveSlots(call.player, named.all);
    return {{{}, GrantBag(call.player, bag)}};
}

Rewardbag GetTrainingInfo(Call& call, const Argument& argument) {
    return ReadBag(call, argument);
}

BagSlots OpenTrainingLootbox(Call& call, const Argument& argument) {
    NamedSlot named(call, argument);
    if (named.slot.state == State::CanOpen) {
        named.slot.state = State::Oppened;
        // Hours is multiplied by Minute, so a value of 180 makes the bag ready 180 minutes from
        // now.
        named.slot.timestamp = call.now + BagIn(call, named.slot).Hours * Minute;
        SaveSlots(call.player, named.all);
    }
    return named.all;
}

BagSlots CheckOppenedTrainingLootbox(Call& call, const Argument& argument) {
    NamedSlot named(call, argument);
    if (IsReady(call, named.slot)) {
        named.slot.state = State::CanGrant;
        SaveSlots(call.player, named.all);
    }
    return named.all;
}

protocol::BagCollection CheckGrantTrainingLootbox(Call& call, const Argument& argument) {
    NamedSlot named(call, argument);
    if (IsReady(call, named.slot)) return Collect(call, named);
    return {.slots = named.all};
}

protocol::OrError<protocol::BagPurchase> Bought(protocol::BagCollection collected, int charged) {
    return {{{collected}, charged}};
}

/// The prize also tells what was `charged`, because a bag whose time ran out meanwhile is free.
protocol::OrError<protocol::BagPurchase> PurchaseCommonTraining(Call& call, const Argument& argument) {
    using Reply = protocol::OrError<protocol::BagPurchase>;
    const Rewardbag& bag = ReadBag(call, argument);
    const bool isAds = argument["isAds"].BoolOr(false);
    NamedSlot named(call, argument);
    const State state = named.slot.state;
    // CanOpen passes, so gems can buy a bag whose clock was never started. The type must match
    // too, in case the slot now holds another bag than the one the game shows.
    if (state == State::Empty || state == State::Locked || named.slot.type != bag.Id)
        return Reply::Refused("no such bag");
    // Comes before any payment, so that a bag that is ready costs neither gems nor a video.
    if (IsReady(call, named.slot)) return Bought(Collect(call, named), 0);

    if (isAds) {
        // The video is tried last, so that a request refused for its state or its bag does not
        // count towards the pace.
        if (state != State::Oppened || bag.Id != "bronze" || !TryWatchVideo(call))
            return Reply::Refused("not for a video");
        return Bought(Collect(call, named), 0);
    }
    // A refusal is an ordinary reply and undoes nothing, so the gems are spent before the slot is
    // touched.
    if (!call.player.TrySpend(protocol::Currency::Gems, bag.Price)) return Reply::Refused("too few gems");
    return Bought(Collect(call, named), bag.Price);
}

protocol::OrError<protocol::SkippedMinutes> PurchaseMinutesTraining(Call& call, const Argument& argument) {
    using Reply = protocol::OrError<protocol::SkippedMinutes>;
    const Rewardbag& bag = ReadBag(call, argument);
    NamedSlot named(call, argument);
    const bool started = named.slot.state == State::Oppened || named.slot.state == State::CanGrant;
    if (!started || named.slot.type != bag.Id) return Reply::Refused("no such bag");
    if (!TryWatchVideo(call)) return Reply::Refused("not for a video");
    // Only the timestamp moves, not the state. With 30 minutes left and a gain of 20, 10 remain;
    // with 15 left the time falls in the past, and the next call that asks finds the bag ready.
    named.slot.timestamp -= bag.PurchaseMinutesGain * Minute;
    SaveSlots(call.player, named.all);
    return {{.result = named.all}};
}

/// A bag for the asking, once a day.
BagSlots RequestTrainingLootbox(Call& call) {
    const bool hasRoom = std::ranges::count(LoadSlots(call.player), State::Empty, &BagSlot::state) != 0;
    // Room is checked first, so that asking with full slots does not use up the day's bag.
    if (hasRoom && TryUse(call.player, "requestedBag", Period::Day)) AddBagToSlots(call.player);
    // Loaded again, because the bag is added to the stored slots and not to a copy held here.
    return LoadSlots(call.player);
}

constexpr const char* SlotExample = R"({"boxid": 0})";
constexpr const char* BagExample = R"({"trainingMode": "commonTraining", "trainingType": "silver"})";
constexpr const char* SkipExample = R"({"trainingMode": "commonTraining", "trainingType": "silver", "boxid": 0})";
constexpr const char* PurchaseExample =
    R"({"trainingMode": "commonTraining", "trainingType": "silver", "boxid": 0, "isAds": false,
        "chargeKey": "1767000000000-7"})";

const ServerFunction info{protocol::functions::GetTrainingInfo, GetTrainingInfo, BagExample};
const ServerFunction start{protocol::functions::OpenTrainingLootbox, OpenTrainingLootbox, SlotExample};
const ServerFunction check{protocol::functions::CheckOppenedTrainingLootbox, CheckOppenedTrainingLootbox, SlotExample};
const ServerFunction grant{protocol::functions::CheckGrantTrainingLootbox, CheckGrantTrainingLootbox, SlotExample};
const ServerFunction purchase{protocol::functions::PurchaseCommonTraining, PurchaseCommonTraining, PurchaseExample};
const ServerFunction skip{protocol::functions::PurchaseMinutesTraining, PurchaseMinutesTraining, SkipExample};
const ServerFunction request{protocol::functions::RequestTrainingLootbox, RequestTrainingLootbox};

} // namespace
} // namespace nd::service
