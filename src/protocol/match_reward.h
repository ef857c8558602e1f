#pragma once

#include "protocol/standing.h"

namespace nd::protocol {

/// What one match paid, in the reply of "AnswerChallenge" and "MarkAsRead", with where the match leaves the player.
/// A match that pays nothing, such as an answer faster than real play, is answered with zeros.
struct MatchReward : Standing {
    /// The experience paid.
    int xp = 0;
    /// The coins paid.
    int sc = 0;
    /// The change of reputation, not the total.
    float CurrentReputation = 0;
    ND_FIELDS_AFTER(Standing, xp, sc, CurrentReputation)
};

} // namespace nd::protocol
