#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Speaks to one ad network. Each show runs one of its callbacks, once; none is null.
class IAdbroker : public Component {
public:
    virtual void SetBrokerToAdvertisingController() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void ShowInterstitial(Action onSuccess, Action onFail) = 0;
    /// `onClosedEarly` when the player closed the video before its end, which is a choice rather than a failure.
    virtual void ShowRewardAd(Action onSuccess, Action onFail, Action onClosedEarly) = 0;
};

} // namespace QovGameLogic
