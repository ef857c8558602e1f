#pragma once

#include "protocol/progress.h"

namespace nd::protocol {

/// A function's reply record, or the part of one, for a function that pays experience or reputation: the service
/// writes the level, experience and reputation, as they stand after the call, into every reply whose record is one of
/// these, and the game shows them in place of sums of its own, as it shows the balances of a protocol::Paid reply.
struct Standing {
    protocol::Progress Progress;
    ND_FIELDS(Progress)
};

} // namespace nd::protocol
