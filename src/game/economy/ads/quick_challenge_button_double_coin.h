#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

// PENDING: the video that doubles a challenge's coins. The results screen builds and shows its button.
class QuickChallengeButtonDoubleCoin : public Component {
public:
    void OnClick() {}

    Ref<Node> coinTravelStartPoint, coinTravelEndPoint;
};

} // namespace QovGameLogic
