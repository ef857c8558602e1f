#include "game/competitions/tournaments/cup_card_growth.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/grid_layout.h"
#include "game/competitions/tournaments/tournament_ui.h"
#include "game/kit/taller_room.h"

namespace QovGameLogic {

namespace {

void Keep(Node& node, const Placement& place) {
    if (node.GetPlacement() != place) node.SetPlacement(place);
}

} // namespace

float CupCardGrowth::Growth() {
    const float added = kit::AddedHeight();
    // Less than a point is not worth a shake of the list.
    return std::min(std::floor(added / CardsShown), MostGrowth);
}

void CupCardGrowth::Arrange() {
    const CupCardGeometry geometry = TournamentUI::Geometry(Growth());
    if (node().Size().y != geometry.height) node().SetSize({node().Size().x, geometry.height});
    if (Node* const star = node().FindChild("Star")) Keep(*star, geometry.star);
    Node* const tricks = node().FindChild("Tricks");
    GridLayout* const grid = tricks ? tricks->Get<GridLayout>() : nullptr;
    if (!grid) return;
    Keep(*tricks, geometry.tricks);
    grid->style.cellSize.y = geometry.trickRow;
    grid->style.spacing.y = geometry.trickSpacing;
    for (Node* trick : tricks->Children()) {
        if (Node* const card = trick->FindChild("Card")) Keep(*card, geometry.trickCard);
        if (Node* const name = trick->FindChild("TrickName")) Keep(*name, geometry.trickName);
    }
}

} // namespace QovGameLogic
