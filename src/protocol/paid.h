#pragma once

#include "protocol/catalog.h"

namespace nd::protocol {

/// A function's reply record with the coins and gems beside its own members, for a function that pays or charges.
/// The service writes the balances, as they stand after the call, and the game shows them before its callback hears
/// of the reply.
template <class Record>
struct Paid : Balances, Record {
    void Fields(auto& field) {
        Balances::Fields(field);
        Record::Fields(field);
    }
};

} // namespace nd::protocol
