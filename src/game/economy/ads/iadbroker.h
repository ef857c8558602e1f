#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Speaks to one ad network. Each show runs one of its two callbacks, once; neither is null.
class IAdbroker : public Component {
public:
    virtual void SetBrokerToAdvertisingController() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void ShowInterstitial(Action onSuccess, Action onFail) = 0;
    virtual void ShowRewardAd(Action onSuccess, Action onFail) = 0;
};

} // namespace QovGameLogic
