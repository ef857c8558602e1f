#pragma once

#include "game/prelude.h"

#include "game/economy/banners/base_banner_interstitial_behaviour.h"

namespace nd {
class Button;
class Text;
} // namespace nd

namespace QovGameLogic {

class IAPController;

/// A banner that real money pays for. Its prize's `Custom` is the product.
class BaseInAppBanner : public BaseBannerInterstitialBehaviour {
public:
    Ref<Button> purchaseButton;
    Ref<Text> m_price;

protected:
    void StartPayment() override;

private:
    void OnStoreLoaded();
    void OnPurchaseClick();
    void OnPurchaseCompleted(const std::string& productId, bool success);

    Ref<IAPController> iapController;
};

} // namespace QovGameLogic
