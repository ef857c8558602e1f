#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Names the star who is showing off, and tells the player that there is nothing to do yet but watch.
Node& AddShowOffCaption(Node& parent, const std::string& starName);

} // namespace QovGameLogic
