#pragma once

#include "protocol/catalog.h"
#include "protocol/tournaments.h"

namespace nd::protocol {

/// The reply of "TournamentSubscription", in the shape of the tournament's kind: a live one answers how the entry went,
/// a ticket one the entry itself, and a refused ticket null. Either carries the balances that the fee left.
struct TournamentEntryReply : Balances {
    std::optional<TournamentSubscriptionResult> live;
    std::optional<PlayerTournament> ticket;

    [[nodiscard]] Json WriteJson() const {
        Json written = live ? ToJson(*live) : ToJson(ticket);
        if (written.IsObject() && !VirtualCurrency.empty()) written.Set("VirtualCurrency", ToJson(VirtualCurrency));
        return written;
    }
    /// Only a live tournament's answer has a status.
    void ReadJson(const Json& json) {
        live.reset();
        ticket.reset();
        json.Has("Status") ? void(live = FromJson<TournamentSubscriptionResult>(json))
                           : void(ticket = FromJson<PlayerTournament>(json));
        if (const Json* balances = json.Find("VirtualCurrency")) nd::ReadJson(*balances, VirtualCurrency);
    }
};

} // namespace nd::protocol
