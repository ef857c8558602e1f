#pragma once

namespace QovGameLogic::driving {

/// Fails the run if what the script watches for has lasted too long by this frame.
void WatchFrame();

} // namespace QovGameLogic::driving
