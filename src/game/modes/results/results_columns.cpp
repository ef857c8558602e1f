#include "game/modes/results/results_columns.h"

#include <algorithm>
#include <cmath>

namespace QovGameLogic {
namespace {

/// Of the room above the board, what the columns may take: the rest stays for the figure and the headline.
constexpr float ShareOfTheRoom = 0.5f;

} // namespace

int ResultsColumns::RowsShown() const {
    const Node* const screen = node().Parent();
    const float room = screen ? std::max(screen->Size().y - node().Size().y, 0.0f) : 0.0f;
    const int more = static_cast<int>(std::floor(room * ShareOfTheRoom / rowStep));
    return std::clamp(tricks, leastRows, leastRows + more);
}

void ResultsColumns::Arrange() {
    if (!place) return;
    const int rows = RowsShown();
    for (const bool rival : {false, true}) {
        Node* const column = (rival ? right : left).Get();
        if (!column || column->Parent() != &node()) continue;
        const Placement wanted = place(rival, rows);
        if (column->GetPlacement() != wanted) column->SetPlacement(wanted);
    }
}

} // namespace QovGameLogic
