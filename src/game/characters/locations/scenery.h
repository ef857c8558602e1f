#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"

namespace QovGameLogic {

enum class TimeOfDay { Day, Night };

/// The places where the star plays. Each is also a scene named by its id, and by its id + "_Night".
namespace Scenery {

/// The tag of a scenery's root node.
inline constexpr const char* Tag = "Scenery";
inline constexpr const char* NightSuffix = "_Night";

/// Night lasts from 19:00 to 05:59.
TimeOfDay TimeAt(DateTime local);

/// Adds a location's scenery, or the default one for an unknown id. The floor is y = 0 and the star's circle lies
/// round the node's origin. It is made to be seen from about (0, 1.4, -3) in the node's space, looking along +z and 7
/// degrees down, with a field of view of 60; the camera may turn about 50 degrees to either side.
Node& Add(Node& parent, std::string_view id, TimeOfDay time = TimeOfDay::Day);
/// The rooftop at sunset.
Node& AddMenuBackdrop(Node& parent);

/// A view of the empty place. It is also the sprite "Locations/" + id.
SpritePtr Picture(std::string_view id, TimeOfDay time = TimeOfDay::Day);
/// The same in the shape of the screen.
SpritePtr TallPicture(std::string_view id, TimeOfDay time = TimeOfDay::Day);

} // namespace Scenery
} // namespace QovGameLogic
