#pragma once

#include "game/prelude.h"

namespace QovGameLogic::authoring {

/// The trick and deck folders are relative to where a tool was started. Started anywhere else, the tools work on the
/// package beside the program, which is what the game reads.
void FindAuthoringFolders();

} // namespace QovGameLogic::authoring
