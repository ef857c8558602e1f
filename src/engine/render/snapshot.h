#pragma once

#include <string>

#include "engine/paint/sprite.h"
#include "engine/render/stage.h"

namespace nd {

/// A picture of a 3D model, `pixels` in size, with a transparent background.
///
/// `build` runs when the picture is first drawn, so never in a run with no GL, and its nodes are destroyed at once:
/// no frame passes, so it must pose them itself. Pictures are kept by name, and a later call with the same name gives
/// the same one.
SpritePtr Snapshot(const std::string& name, glm::ivec2 pixels, StageBuilder build);

} // namespace nd
