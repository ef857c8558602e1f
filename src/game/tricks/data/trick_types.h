#pragma once

#include "game/prelude.h"

#include "protocol/actor_list.h"

// Trick files store these as numbers: never renumber them.
namespace QovGameLogic {

using protocol::ActorList;

/// The names are also text keys.
ND_ENUM(TrickType, Juggle, Stall, Swipe, Star, None);
/// The names are also text keys.
ND_ENUM(RarityType, Common, Rare, Epic, Legendary, None);
ND_ENUM(DifficultyType, Easy, Normal, Hard, Legendary, None);
ND_ENUM(BodyPartName, Head, Shoulder, Knee, Heel, Foot, Neck);

} // namespace QovGameLogic
