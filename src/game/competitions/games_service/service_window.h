#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The frame of a screen of the games service, whose back button unloads the scene. Gives the room under its header;
/// or null, having asked the player to sign in there.
Node* BuildServiceWindow(Scene& scene, const std::string& sceneName, const std::string& titleKey);

} // namespace QovGameLogic
