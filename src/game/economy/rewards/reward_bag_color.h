#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Dresses the `BagModel` on its node as the bag that is being revealed.
class RewardBagColor : public Component {
public:
    /// A bag's id. Any other text leaves the cloth as it is.
    static inline std::string bagColor = "bronze";
    static inline const StartState bagColorAtStart{bagColor};

    void Update() override;

private:
    std::string lastBagColor;
};

} // namespace QovGameLogic
