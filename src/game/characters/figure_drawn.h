#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Draws the figure, with its outline and shadow, or leaves all of it out of the picture.
void ShowFigure(Node& figure, bool shown);
/// Whether any of the figure is drawn: a figure left out of the picture is not, wherever it stands.
[[nodiscard]] bool IsFigureDrawn(const Node& figure);

} // namespace QovGameLogic
