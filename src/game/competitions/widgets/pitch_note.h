#pragma once

#include "game/prelude.h"

#include <string>

#include "game/kit/theme.h"

namespace QovGameLogic {

/// What a pitch shows and says.
struct PitchDesc {
    std::string emoji, titleKey, textKey;
    Color glow = kit::Aqua;
    /// The words stand as far below the glow as takes the room's height, on the drawn shape too, for a room with
    /// nothing under the pitch; a pitch over a button keeps close to it.
    bool fillsRoom = false;
};

/// The note of a screen that has nothing to show until the player does something: a large picture in a glow, with
/// glints round it, over a title and a sentence. It stands in the middle of its room, named "EmptyNote", and grows
/// into a taller screen: the screen's width bounds how far it grows as a whole, so on a taller screen its picture grows
/// inside the glow and its words stand further below it.
Node& BuildPitch(Node& room, const PitchDesc& desc);

} // namespace QovGameLogic
