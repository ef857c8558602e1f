/*
 * Works out how much taller a cup's card can be drawn in the list's room, and places the card's
 * trick rows to match.
 */
#include "game/competitions/tournaments/cup_card_growth.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/grid_layout.h"
#include "engine/ui/stack_layout.h"
#include "game/competitions/tournaments/tournament_ui.h"

namespace QovGameLogic {

// Shares the spare height equally in whole points: 101 spare for two cards gives 50 each, a
// negative spare gives 0, and 700 gives 350, cut to 280.
float CupCardGrowth::Growth(float room, float spacing, float lead) {
    const float cards = static_cast<float>(CardsShown);
    const float spare = room - 2 * lead - (cards - 1) * spacing - cards * TournamentUI::Height;
    // Less than a point is not worth a shake of the list.
    return std::clamp(std::floor(spare / cards), 0.0f, MostGrowth);
}

// Climbs from card to content to view to room. If a parent or the stack is missing, growth is 0
// and the card keeps its laid out height.
float CupCardGrowth::Growth(const Node& card) {
    const Node* const content = card.Parent();
    const Node* const view = content ? content->Parent() : nullptr;
    const Node* const room = view ? view->Parent() : nullptr;
    const StackLayout* const stack = content ? content->Get<StackLayout>() : nullptr;
    if (!room || !stack) return 0;
    return Growth(room->Size().y, stack->style.spacing, stack->style.padding.top);
}

void CupCardGrowth::Arrange() {
    const CupCardGeometry geometry = TournamentUI::Geometry(Growth(node()));
    // Resized only on a real change, so a repeated pass leaves a settled card alone.
    if (node().Size().y != geometry.height) node().SetSize({node().Size().x, geometry.height});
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
