#pragma once

#include "game/prelude.h"

#include "game/ui/status_bar/prize_behaviour.h"

namespace QovGameLogic {

/// One prize of the season's track, with a check for each of its points.
class SeasonPrizeBehaviour : public PrizeBehaviour {
public:
    /// The points that each prize takes, as the service's seasons count them.
    [[nodiscard]] static int PointsPerPrize();

    /// The tile's template.
    static SeasonPrizeBehaviour& Create(Node& parent);

    using PrizeBehaviour::Initialize;
    /// `howManyCompleted` counts the points past this prize: -PointsPerPrize() for none of its own, 0 when it is
    /// reached.
    void Initialize(const std::string& text, int howManyCompleted, protocol::RewardsTypes prizeType,
                    const std::string& custom);

    Ref<Node> m_checkAllCompleted;
    std::vector<Ref<Image>> m_checkToggles;
    SpritePtr m_checkOn;
};

} // namespace QovGameLogic
