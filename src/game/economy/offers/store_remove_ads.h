#pragma once

#include "game/prelude.h"

#include "protocol/store_offers.h"

namespace nd {
class Text;
} // namespace nd

namespace QovGameLogic {

class IAPController;

/// The tile that sells the removal of ads.
class StoreRemoveAds : public Component {
public:
    static constexpr const char* REMOVE_ADS = protocol::ProductId::RemoveAds;

    void Purchase();

    void Start() override;
    void Update() override;

    Ref<IAPController> iapController;
    Ref<Text> title, txtPrice;
    /// Destroyed to take the tile away.
    Ref<Node> container;

private:
    bool m_initialized = false;
};

} // namespace QovGameLogic
