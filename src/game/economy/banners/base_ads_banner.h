#pragma once

#include "game/prelude.h"

#include "game/economy/banners/base_banner_interstitial_behaviour.h"

namespace nd {
class Button;
} // namespace nd

namespace QovGameLogic {

/// A banner that a video pays for. When the video fails, the banner goes until the menu is next opened.
class BaseAdsBanner : public BaseBannerInterstitialBehaviour {
public:
    /// Closes the banner and takes it off the menu.
    static void HideBanner();

    Ref<Button> adsButton;

protected:
    void StartPayment() override;

private:
    void OnPurchaseClick();
};

} // namespace QovGameLogic
