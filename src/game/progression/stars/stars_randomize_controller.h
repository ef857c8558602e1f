#pragma once

#include "game/prelude.h"

#include "game/progression/stars/star_group.h"
#include "protocol/star_draw.h"

namespace QovGameLogic {

/// Draws the star of the next level-up challenge. The draw and its count are kept in the profile and by the service,
/// so that leaving the screen is no way to get another star.
class StarsRandomizeController : public Component {
public:
    using RandomizeResult = protocol::RandomizeResult;
    using RandomizeStatus = protocol::RandomizeStatus;
    using Callback = std::function<void(const RandomizeResult&)>;

    void Wake() override;

    /// The gems for the next paid draw.
    [[nodiscard]] static int CalculateValue();
    [[nodiscard]] static bool IsActorRandomized();
    /// False when a paid draw would be declined for lack of gems.
    [[nodiscard]] static bool CanPay();
    static void ResetRandomize();

    /// Free, and stored nowhere. Never the stored star, which is the one on show.
    ActorList Randomize(int playerLevel);
    /// The stored draw, or else a free one.
    ActorList GetCurrentActor();
    /// Without `forcePay` a stored star is given at once, with the status `Error`. The caller subtracts the cost.
    /// `onUnanswered` runs in place of the callback when the draw is declined or the service gives no result.
    void PayToRandomize(int level, bool forcePay, Callback randomizeCallback, bool showLoading,
                        Action onUnanswered = {});

    std::vector<std::shared_ptr<RandomizeStarsGroup>> m_randomizeGroups;
};

} // namespace QovGameLogic
