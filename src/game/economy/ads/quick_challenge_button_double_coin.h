#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// On the results screen's button that doubles the match's coins for a video. It works once.
class QuickChallengeButtonDoubleCoin : public Component {
public:
    void OnClick();
    void HandleDisableButton();

    /// Receives the coins granted, which are in the balance by then.
    std::function<void(int)> OnSuccesResult;
    /// The end point carries the text that counts the coins.
    Ref<Node> coinTravelStartPoint, coinTravelEndPoint;
    /// Shown once the button is used; optional.
    Ref<Node> disabledImage;

private:
    void OnGranted(int coins);
    void BurstCoins(int coins);
    void CountUpCoins(int coins);
};

} // namespace QovGameLogic
