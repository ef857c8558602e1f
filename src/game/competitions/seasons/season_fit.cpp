#include "game/competitions/seasons/season_fit.h"

#include "game/kit/theme.h"

#include <algorithm>
#include <cmath>

namespace QovGameLogic {
namespace {

// Larger than this a prize's tile stops reading as one of a strip, and the strip shows no part of a tile past its
// edge to say that it runs on.
constexpr float LargestGrowth = 1.3f;
// Of what the strip leaves, the share that the rows take: the rest stands round them, so that they read as a list
// under its heading rather than as a stack of panels.
constexpr float RowsShare = 0.5f;

} // namespace

std::vector<Node*> SeasonFit::Rows() const {
    std::vector<Node*> rows;
    for (Node* child : goalRows->Children())
        if (child->IsActive() && !child->IsDoomed() && child->name == rowName) rows.push_back(child);
    return rows;
}

float SeasonFit::Spare(const std::vector<Node*>& rows) const {
    float grown = 0;
    for (const Node* row : rows) grown += row->Size().y - rowHeight;
    return std::max(node().Size().y - (goalsTop + goalRows->Size().y - grown + goalsTail), 0.0f);
}

bool SeasonFit::Grow(const std::vector<Node*>& rows, float height) {
    bool changed = false;
    for (Node* row : rows) {
        if (std::abs(row->Size().y - height) < 0.5f) continue;
        row->SetSize({row->Size().x, height});
        ArrangeOwn(*row);
        changed = true;
    }
    return changed;
}

void SeasonFit::Arrange() {
    if (!track || !prizes || !goals || !goalRows || prizesHeight <= 0) return;
    // At the heights that its rows have now.
    ArrangeOwn(*goalRows);
    const std::vector<Node*> rows = Rows();
    const float spare = Spare(rows);
    const float growth = std::clamp(1 + spare / prizesHeight, 1.0f, LargestGrowth);
    const float extra = prizesHeight * (growth - 1);
    const float count = static_cast<float>(rows.size());
    const float rowGrowth =
        rows.empty() ? 0 : std::min((spare - extra) * RowsShare / count, std::max(largestRow - rowHeight, 0.0f));
    if (Grow(rows, rowHeight + rowGrowth)) ArrangeOwn(*goalRows);
    // The goals keep their tail below them, so they stand that much lower for the bands above and below to match.
    const float left = spare - extra - rowGrowth * count, lowered = extra + std::min((left + goalsTail) / 2, left);
    const auto place = [](Node& node, const Placement& placement) {
        if (node.GetPlacement() != placement) node.SetPlacement(placement);
    };
    place(*track, Place::TopBand(trackTop, trackHeight + extra, kit::Margin));
    // The strip is laid out narrower by as much as it is drawn larger, so that it still runs across the track.
    const float width = (track->Size().x - 2 * prizesInset) / growth;
    place(*prizes, Place::Bottom(prizesBottom, width, prizesHeight).Pivot(0.5f, 0));
    if (prizes->LocalScale().x != growth) prizes->SetLocalScale(growth);
    place(*goals, Place::Fill(0, goalsTop + lowered, 0, 0));
    for (const Ref<Node>& node : between) {
        if (!node || lowered == m_moved) continue;
        Placement moved = node->GetPlacement();
        moved.position.y -= lowered - m_moved;
        node->SetPlacement(moved);
    }
    m_moved = lowered;
}

} // namespace QovGameLogic
