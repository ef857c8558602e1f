#pragma once

namespace QovGameLogic::driving {

/// The star's lesson of the stall, or of the swipe, in its own match, as the menu starts it after the star's show-off,
/// whatever the player's level.
void StartStarLesson(bool stall);

} // namespace QovGameLogic::driving
