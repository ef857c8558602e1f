/*
 * Finds a list's shown rows by node name, measures how far they outgrow a height, and brings them
 * to one.
 */
#include "game/kit/views/row_heights.h"

#include <cmath>

#include "engine/ui/layout.h"

namespace QovGameLogic::kit::RowHeights {

namespace {

void Collect(Node& node, const std::string& name, std::vector<Node*>& found) {
    for (Node* child : node.Children()) {
        if (!child->IsActive() || child->IsDoomed()) continue;
        // A match ends the descent, so a node of the same name inside a row is not listed.
        if (child->name == name)
            found.push_back(child);
        else
            Collect(*child, name, found);
    }
}

} // namespace

std::vector<Node*> Named(Node& list, const std::string& name) {
    std::vector<Node*> rows;
    Collect(list, name, rows);
    return rows;
}

float GrownPast(const std::vector<Node*>& rows, float height) {
    float grown = 0;
    // Signed: rows of 120 and 90 against 100 give 10.
    for (const Node* row : rows) grown += row->Size().y - height;
    return grown;
}

bool Give(const std::vector<Node*>& rows, float height) {
    bool changed = false;
    for (Node* row : rows) {
        // Half a point is below what a frame shows, and stops two layouts from trading the last fraction forever.
        if (std::abs(row->Size().y - height) < 0.5f) continue;
        row->SetSize({row->Size().x, height});
        // The row's contents are laid out for the new height at once.
        Layout::ArrangeNow(*row);
        changed = true;
    }
    // False once no row is half a point or more off.
    return changed;
}

} // namespace QovGameLogic::kit::RowHeights
