#pragma once

#include "game/prelude.h"

#include "protocol/challenge.h"

// The challenges' records, which the service shares, under the names that the game uses.
namespace QovGameLogic {

using protocol::Challenge;
using protocol::ChallengeActor;
using protocol::PlayerChallenge;

} // namespace QovGameLogic
