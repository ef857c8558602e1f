#pragma once

#include "base/record.h"
#include "protocol/actor_list.h"
#include "protocol/catalog.h"

namespace nd::protocol {

ND_ENUM(RandomizeStatus, Error, Success);

/// The reply of "PayActorRandomizeCost".
struct RandomizeResult : Balances {
    RandomizeStatus status = RandomizeStatus::Error;
    /// The gems that were taken.
    int cost = 0;
    int randomizedCount = 0;
    ActorList randomizedActor = ActorList::Default;
    ND_FIELDS_AFTER(Balances, status, cost, randomizedCount, randomizedActor)
};

/// A level's star is drawn from the first of the title data "starChallengeSequence" that have a card, this many.
constexpr int StarDrawChoices = 7;

/// The count of draws between a level-up and the first draw for the next one.
constexpr int NoStarDraws = -1;

/// The gems that it costs to replace a drawn star.
[[nodiscard]] constexpr int StarDrawPrice(int draws) {
    constexpr int GemsPerDraw = 2;
    return GemsPerDraw * (draws == NoStarDraws ? 1 : draws);
}

} // namespace nd::protocol
