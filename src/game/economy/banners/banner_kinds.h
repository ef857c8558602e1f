/*
 * Declares the four kinds of opened banner, three paid for with a video and one with real money.
 * They differ in what they show and how they hand over the prize; the base classes decide when
 * that happens.
 */
#pragma once

#include "game/prelude.h"

#include "game/economy/banners/base_ads_banner.h"
#include "game/economy/banners/base_in_app_banner.h"

namespace QovGameLogic {

namespace kit {
class CardView;
}

class CardBannerPurchaseBehaviour : public BaseAdsBanner {
public:
    // Used in place of the shared picture; the scene's builder must set it before the banner
    // starts.
    Ref<kit::CardView> cardInfo;

protected:
    void ShowOffer() override;
    void HandlePurchaseSuccessful() override;

private:
    // -1 stands for text that is not a number.
    [[nodiscard]] int CardId() const { return ParseInt(_mBanner.Custom).value_or(-1); }
};

/// For gems too.
class CoinBannerPurchaseBehaviour : public BaseAdsBanner {
protected:
    void ShowOffer() override;
    void HandlePurchaseSuccessful() override;

private:
    // False means gems, which holds because the controller picks this class for those two rewards
    // alone.
    [[nodiscard]] bool IsCoins() const { return _mBanner.Reward == protocol::RewardsTypes::Coin; }
};

class CosmeticBannerPurchaseBehaviour : public BaseAdsBanner {
protected:
    void ShowOffer() override;
    void HandlePurchaseSuccessful() override;

private:
    // Set by ShowOffer, which runs before the payment, and read again when the prize is shown.
    std::string _titlekey;
};

class RemoveAdsBannerPurchaseBehaviour : public BaseInAppBanner {
protected:
    void ShowOffer() override;
    void HandlePurchaseSuccessful() override;
};

} // namespace QovGameLogic
