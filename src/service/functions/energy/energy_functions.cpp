#include "protocol/inventory.h"
#include "service/frame/server_function.h"

namespace nd::service {

namespace {

using protocol::Currency::Energy;

/// A change of 0 is a refusal.
protocol::EnergyReply Reply(const Player& player, int change) {
    return {{}, change != 0, {Energy, change, player.Balance(Energy)}};
}

/// The argument is an object that names the charge's key, by which the router answers a repeat as it answered the
/// charge, or nothing.
void ReadCharge(const Argument& argument) {
    (void)argument["chargeKey"].TextOrEmpty();
}

protocol::EnergyReply ConsumeEnergy(Call& call, const Argument& argument) {
    ReadCharge(argument);
    return Reply(call.player, call.player.TrySpend(Energy, 1) ? -1 : 0);
}

protocol::EnergyReply RefilEnergy(Call& call, const Argument& argument) {
    ReadCharge(argument);
    const int missing = call.data.Tuned().energyMax - call.player.Balance(Energy);
    const int price = call.data.TitleData("gameSettings")["energyRefillPriceGems"].AsInt();
    if (missing <= 0 || !call.player.TrySpend(protocol::Currency::Gems, price)) return Reply(call.player, 0);
    call.player.Earn(Energy, missing);
    return Reply(call.player, missing);
}

const ServerFunction consumeEnergy{protocol::functions::ConsumeEnergy, ConsumeEnergy,
                                   R"({"chargeKey": "1767000000000-5"})"};
const ServerFunction refilEnergy{protocol::functions::RefilEnergy, RefilEnergy, R"({"chargeKey": "1767000000000-6"})"};

} // namespace
} // namespace nd::service
