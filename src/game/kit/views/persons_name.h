#pragma once

#include "game/prelude.h"

namespace QovGameLogic::kit {

/// Marks a text that shows a player's or a star's name as the player or the content gave it: it is the same in every
/// language, and it is read as a name, whatever words or figures it holds.
class PersonsName : public Component {};

} // namespace QovGameLogic::kit
