#pragma once

#include "engine/paint/text_style.h"
#include "game/prelude.h"

namespace QovGameLogic::kit {

/// A name as it stands in a box of a given width.
struct NameLines {
    /// The two lines are parted by a line feed.
    std::string text;
    bool twoLines = false;
};

/// A name in a box `room` wide: on one line where it fits there at `oneLine` points or larger; else, where it has a
/// space between two words, on two lines broken at the space that leaves the longer of them the shortest, each cut to
/// fit at `twoLines` points; else cut on one line.
NameLines OnOneOrTwoLines(std::string_view name, const TextStyle& style, float room, float oneLine, float twoLines);

} // namespace QovGameLogic::kit
