#pragma once

#include "game/prelude.h"

namespace QovGameLogic::authoring {

/// A designer starts the developers' program in the build's folder, and expects the tools to change the trick and
/// deck files there. Left unset, as in the driver and the tests, the tools always work on a copy.
// Outlives every run: the developers' program sets it once, before it boots, and nothing else changes it.
inline bool inDesignersFolder = false;

/// The trick and deck folders are relative to where a tool was started, which is the build's folder for a designer.
/// Anywhere else, and in any run that is not a designer's, the tools work on a copy of the package in the player's
/// data folder. A folder that was named outright is kept.
void FindAuthoringFolders();

} // namespace QovGameLogic::authoring
