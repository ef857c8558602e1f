#pragma once

#include "game/prelude.h"

#include "game/economy/banners/banner_struct.h"
#include "protocol/store_offers.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

/// One kind of opened banner: it shows the prize, takes the payment, asks the service for it, and shows it won.
class BaseBannerInterstitialBehaviour : public Component {
public:
    void Initialize(const BannerPrize& banner);

    Ref<Text> title, description;
    Ref<Image> currentImage;

protected:
    virtual void ShowOffer() = 0;
    /// Starts it at once, and offers a button to try again.
    virtual void StartPayment() = 0;
    /// May run after the scene has gone.
    virtual void HandlePurchaseSuccessful() = 0;
    /// When the service did not grant. The banner stays, so that the player can try again.
    virtual void HandlePurchaseError();

    /// Call once the player has paid.
    void Purchase();
    void UpdateText(std::string_view titleKey, std::string_view descriptionKey);
    void SendPurchaseSucessAnalytics(const std::string& rewardId) const;

    BannerPrize _mBanner;
};

} // namespace QovGameLogic
