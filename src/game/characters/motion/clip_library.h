#pragma once

#include "game/prelude.h"

#include "game/characters/motion/figure_clip.h"

namespace QovGameLogic {

/// Every clip made from content/animation. The idle comes first, and each clip before those whose names contain its
/// own, so that a search for the first name containing a text finds the exact one.
const std::vector<FigureClip>& FigureClips();
const FigureClip* FindFigureClip(std::string_view name);

/// Where a clip meets the ball: the ball's centre in the figure's space.
struct BallPivot {
    std::string name;
    Vec3 position;
};

/// One for each movement and kick-off, and "Kickout_01".
const std::vector<BallPivot>& BallPivots();
std::vector<std::string> KickoffClipNames();

} // namespace QovGameLogic
