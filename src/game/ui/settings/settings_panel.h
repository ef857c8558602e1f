#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Adds the settings and the credits to a scene, hidden. Activating the node that it returns opens them.
Node& BuildSettingsPanel(Scene& scene);

} // namespace QovGameLogic
