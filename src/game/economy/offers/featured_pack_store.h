#pragma once

#include "game/prelude.h"

#include "game/economy/deals/offer_countdown.h"
#include "protocol/store_offers.h"

namespace nd {
class Text;
} // namespace nd

namespace QovGameLogic {

class IAPController;

/// The tile of the real-money featured pack, which is sold once.
class FeaturedPackStore : public Component {
public:
    static constexpr const char* FEATURE_PACK_KEY = protocol::ProductId::FeaturedPack;
    /// The pack's gems, as the service's catalog holds them.
    [[nodiscard]] static int Gems();
    static constexpr const char* FEATURE_PACK_ONCE = "FPO";
    static constexpr protocol::SupporterPack::Piece Shirt{"TShirt_Qov", "1"};

    [[nodiscard]] static bool AlreadyBought();
    static void FlagAlreadyBought();
    /// Asks the service for the paid pack and reveals it. `callback` runs only when it was granted.
    static void GrantFeaturePack(const std::string& productId, Action callback);

    void PurchaseItem();
    void SetEndDate(DateTime endDate) { m_countdown.SetEndDate(endDate); }

    void Wake() override;
    void Start() override;
    void Update() override;

    Ref<Text> priceTXT, totalPriceTXT, timeLeftTXT;
    /// Its text is a format for the rate, and its parent is the badge.
    Ref<Text> discountTXT;

private:
    void ShowPrice();
    void OnPurchaseCompleted(const std::string& productId, bool success);

    Ref<IAPController> iapController;
    OfferCountdown m_countdown;
    bool m_initialized = false;
};

} // namespace QovGameLogic
