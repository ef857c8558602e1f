#pragma once

namespace QovGameLogic::driving {

class Driver;

/// Saves this frame if the script is filming and a frame is due.
void FilmFrame(Driver& driver);

} // namespace QovGameLogic::driving
