#pragma once

#include "engine/paint/text_style.h"
#include "game/prelude.h"

namespace QovGameLogic::kit {

/// The text as it stands when it fits `width` at `smallest` points or larger; else as much of it as fits there, cut
/// with an ellipsis, so that a long name stays readable rather than shrink away.
std::string CutToFit(std::string_view text, const TextStyle& style, float width, float smallest);

} // namespace QovGameLogic::kit
