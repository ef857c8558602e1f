#pragma once

#include "game/prelude.h"

/// Each fills one page of the kit's gallery.
namespace QovGameLogic::gallery {

void ControlsPage(Node& page);
void PanelsPage(Node& page);
void CardsPage(Node& page);
void MenuPage(Node& page);
void ResultPage(Node& page);

} // namespace QovGameLogic::gallery
