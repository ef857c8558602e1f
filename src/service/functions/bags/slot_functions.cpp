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
    NamedSlot(const Call& call, const Argument& argument)
        : all(LoadSlots(call.player)), slot(all.at(argument["boxid"].Int(0, protocol::BagSlotCount - 1))) {}

    BagSlots all;
    BagSlot& slot;
};

const Rewardbag& ReadBag(const Call& call, const Argument& argument) {
    (void)argument["trainingMode"].OneOf({"commonTraining"});
    const Rewardbag* bag = call.data.FindBag(argument["trainingType"].Text());
    if (!bag) argument["trainingType"].Reject("is not a bag");
    return *bag;
}

const Rewardbag& BagIn(const Call& call, const BagSlot& slot) {
    const Rewardbag* bag = call.data.FindBag(slot.type);
    if (!bag) throw std::logic_error("A slot holds the unknown bag " + slot.type);
    return *bag;
}

bool IsReady(const Call& call, const BagSlot& slot) {
    return slot.state == State::CanGrant || (slot.state == State::Oppened && call.now >= slot.timestamp);
}

bool TryWatchVideo(Call& call) {
    return TryKeepPace(call.player, "bagVideo", call.data.Tuned().videoPace);
}

Json Refusal(const char* reason) {
    return Json::Object({{"error", reason}});
}

Json Collect(Call& call, NamedSlot& named) {
    const Rewardbag& bag = BagIn(call, named.slot);
    named.slot = {};
    SaveSlots(call.player, named.all);
    return ToJson(GrantBag(call.player, bag));
}

Json GetTrainingInfo(Call& call, const Argument& argument) {
    return ToJson(ReadBag(call, argument));
}

Json OpenTrainingLootbox(Call& call, const Argument& argument) {
    NamedSlot named(call, argument);
    if (named.slot.state == State::CanOpen) {
        named.slot.state = State::Oppened;
        named.slot.timestamp = call.now + BagIn(call, named.slot).Hours * Minute;
        SaveSlots(call.player, named.all);
    }
    return ToJson(named.all);
}

Json CheckOppenedTrainingLootbox(Call& call, const Argument& argument) {
    NamedSlot named(call, argument);
    if (IsReady(call, named.slot)) {
        named.slot.state = State::CanGrant;
        SaveSlots(call.player, named.all);
    }
    return ToJson(named.all);
}

Json CheckGrantTrainingLootbox(Call& call, const Argument& argument) {
    NamedSlot named(call, argument);
    return IsReady(call, named.slot) ? Collect(call, named) : ToJson(named.all);
}

/// The prize also tells what was `charged`, because a bag whose time ran out meanwhile is free.
Json PurchaseCommonTraining(Call& call, const Argument& argument) {
    const Rewardbag& bag = ReadBag(call, argument);
    const bool isAds = argument["isAds"].BoolOr(false);
    NamedSlot named(call, argument);
    const State state = named.slot.state;
    if (state == State::Empty || state == State::Locked || named.slot.type != bag.Id) return Refusal("no such bag");
    if (IsReady(call, named.slot)) return Collect(call, named).Set("charged", 0);

    if (isAds) {
        if (state != State::Oppened || bag.Id != "bronze" || !TryWatchVideo(call)) return Refusal("not for a video");
        return Collect(call, named).Set("charged", 0);
    }
    if (!call.player.TrySpend(protocol::Currency::Gems, bag.Price)) return Refusal("too few gems");
    return Collect(call, named).Set("charged", bag.Price);
}

Json PurchaseMinutesTraining(Call& call, const Argument& argument) {
    const Rewardbag& bag = ReadBag(call, argument);
    NamedSlot named(call, argument);
    const bool started = named.slot.state == State::Oppened || named.slot.state == State::CanGrant;
    if (!started || named.slot.type != bag.Id) return Refusal("no such bag");
    if (!TryWatchVideo(call)) return Refusal("not for a video");
    named.slot.timestamp -= bag.PurchaseMinutesGain * Minute;
    SaveSlots(call.player, named.all);
    return Json::Object({{"result", ToJson(named.all)}});
}

/// A bag for the asking, once a day.
Json RequestTrainingLootbox(Call& call) {
    const bool hasRoom = std::ranges::count(LoadSlots(call.player), State::Empty, &BagSlot::state) != 0;
    if (hasRoom && TryUse(call.player, "requestedBag", Period::Day)) AddBagToSlots(call.player);
    return ToJson(LoadSlots(call.player));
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
