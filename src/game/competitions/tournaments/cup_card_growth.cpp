#include "game/competitions/tournaments/cup_card_growth.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/grid_layout.h"
#include "game/competitions/tournaments/tournament_ui.h"
#include "game/kit/taller_room.h"

namespace QovGameLogic {

float CupCardGrowth::Growth() {
    const float added = kit::AddedHeight();
    // Less than a point is not worth a shake of the list.
    return std::min(std::floor(added / CardsShown), MostGrowth);
}

void CupCardGrowth::Arrange() {
    const CupCardGeometry geometry = TournamentUI::Geometry(Growth());
    if (node().Size().y != geometry.height) node().SetSize({node().Size().x, geometry.height});
    if (Node* const star = node().FindChild("Star")) star->SetPlacement(geometry.star);
    Node* const tricks = node().FindChild("Tricks");
    GridLayout* const grid = tricks ? tricks->Get<GridLayout>() : nullptr;
    if (!grid) return;
    tricks->SetPlacement(geometry.tricks);
    grid->style.cellSize.y = geometry.trickRow;
    grid->style.spacing.y = geometry.trickSpacing;
    for (Node* trick : tricks->Children()) {
        if (Node* const card = trick->FindChild("Card")) card->SetPlacement(geometry.trickCard);
        if (Node* const name = trick->FindChild("TrickName")) name->SetPlacement(geometry.trickName);
    }
}

} // namespace QovGameLogic
