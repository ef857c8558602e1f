#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Fills `parent` with the artwork of content/FeaturesInterstitial/<name>.json. For a name without a file, which a
/// newer service may send, it builds nothing.
void BuildFeatureArtwork(Node& parent, const std::string& name);

} // namespace QovGameLogic
