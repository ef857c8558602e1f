#pragma once

#include "game/prelude.h"

namespace QovGameLogic::authoring {

/// The trick and deck folders are relative to where a tool was started, which is the build's folder for a developer.
/// Started anywhere else, the tools work on a copy of the package in the player's data folder.
void FindAuthoringFolders();

} // namespace QovGameLogic::authoring
