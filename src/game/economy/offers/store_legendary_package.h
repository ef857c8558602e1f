#pragma once

#include "game/prelude.h"

#include "protocol/store_offers.h"

namespace nd {
class Text;
} // namespace nd

namespace QovGameLogic {

class IAPController;

/// The tile of the supporter pack: a star, its kit, gems, coins and the removal of ads, sold once for real money.
class StoreLegendaryPackage : public Component {
public:
    static constexpr const char* STORE_KEY = protocol::ProductId::SupporterPack;
    /// The preference that marks the pack as paid for on this device.
    static constexpr const char* PurchaseMark = "Purchased_one_time_lengendary_star_supporter";

    [[nodiscard]] static bool AlreadyPurchased();
    /// The title data has switched the offer off.
    [[nodiscard]] static bool Disabled();
    [[nodiscard]] static bool IsOnOffer();

    void Purchase();

    void Start() override;
    void Update() override;

    Ref<IAPController> iapController;
    Ref<Text> title, txtPrice;
    /// Destroyed to take the tile away.
    Ref<Node> container;

private:
    void OnPurchaseCompleted(const std::string& productId, bool success);
    void Grant();

    bool m_initialized = false;
};

} // namespace QovGameLogic
