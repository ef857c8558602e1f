#pragma once

#include "game/prelude.h"

#include "protocol/actor_list.h"

namespace QovGameLogic {

using protocol::ActorList;

} // namespace QovGameLogic
