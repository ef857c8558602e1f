#include "game/competitions/seasons/season_fit.h"

#include "game/kit/theme.h"

namespace QovGameLogic {
namespace {

// Larger than this a prize's tile stops reading as one of a strip, and the strip shows no part of a tile past its
// edge to say that it runs on.
constexpr float LargestGrowth = 1.3f;

} // namespace

float SeasonFit::Spare() const {
    return std::max(node().Size().y - (goalsTop + goalRows->Size().y + goalsTail), 0.0f);
}

void SeasonFit::Arrange() {
    if (!track || !prizes || !goals || !goalRows || prizesHeight <= 0) return;
    const float spare = Spare();
    const float growth = std::clamp(1 + spare / prizesHeight, 1.0f, LargestGrowth);
    const float extra = prizesHeight * (growth - 1);
    // The goals keep their tail below them, so they stand that much lower for the bands above and below to match.
    const float left = spare - extra, lowered = extra + std::min((left + goalsTail) / 2, left);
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
