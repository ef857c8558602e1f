#include "game/competitions/seasons/season_fit.h"

#include <algorithm>

#include "game/kit/theme.h"
#include "game/kit/views/row_heights.h"

namespace QovGameLogic {
namespace {

// Larger than this a prize's tile stops reading as one of a strip, and the strip holds too few whole tiles.
constexpr float LargestGrowth = 1.3f;
// Of what the strip leaves, the share that the rows take: the rest stands round them, so that they read as a list
// under its heading rather than as a stack of panels; but no more than the drawn shape leaves round them, which a tall
// screen would otherwise show as bare bands above and below the goals.
constexpr float RowsShare = 0.5f, MostLeft = 100;

} // namespace

float SeasonFit::Spare(const std::vector<Node*>& rows) const {
    const float laidOut = goalRows->Size().y - kit::RowHeights::GrownPast(rows, rowHeight);
    return std::max(node().Size().y - (goalsTop + laidOut + goalsTail), 0.0f);
}

void SeasonFit::Arrange() {
    if (!track || !prizes || !goals || !goalRows || prizesHeight <= 0) return;
    // At the heights that its rows have now.
    ArrangeOwn(*goalRows);
    const std::vector<Node*> rows = kit::RowHeights::Named(*goalRows, rowName);
    const float spare = Spare(rows);
    const float growth = std::clamp(1 + spare / prizesHeight, 1.0f, LargestGrowth);
    const float extra = prizesHeight * (growth - 1);
    const float count = static_cast<float>(rows.size());
    const float rowsTake = std::max((spare - extra) * RowsShare, spare - extra - MostLeft);
    const float rowGrowth = rows.empty() ? 0 : std::min(rowsTake / count, std::max(largestRow - rowHeight, 0.0f));
    if (kit::RowHeights::Give(rows, rowHeight + rowGrowth)) ArrangeOwn(*goalRows);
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
