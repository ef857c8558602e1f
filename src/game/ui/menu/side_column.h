#pragma once

#include "game/prelude.h"

namespace QovGameLogic::MenuSide {

/// The width of the main menu's side columns: the tags that hang on their tiles keep to it, and the longest of them,
/// a locked goal's word or the event's days, hours and minutes, needs this much at the kit's smallest label.
inline constexpr float Width = 200;
/// The height of a tag's plate on a side tile, whose word fills 0.58 of it: at the kit's smallest label.
inline constexpr float TagHeight = 50;
/// How far a tag under a tile's caption hangs below the tile, and one across its top edge stands above it.
inline constexpr float TagBelow = 68, TagAbove = 29;
/// How much further a tag under a caption hangs than the column's gap between tiles leaves room for.
inline constexpr float TagRoom = 10;

} // namespace QovGameLogic::MenuSide
