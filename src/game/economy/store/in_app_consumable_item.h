#pragma once

#include "game/prelude.h"

#include "protocol/gem_pack_grant.h"
#include "protocol/or_refusal.h"

namespace nd {
class Text;
} // namespace nd

namespace QovGameLogic {

class IAPController;
struct ProductInfo;

enum class CurrencyType { softCurrency, hardCurrency, realTransaction };

/// The tile of a pack of coins or gems.
class InAppConsumableItem : public Component {
public:
    void SetData(std::string id, std::string tit, int quant, CurrencyType curr, IAPController* iap, int price);
    /// Shows a real-money price as soon as it is known.
    void UpdateInfo();
    void onClicButton();

    Ref<Text> title, cost, quantity;
    /// Where a pack for coins or gems is bought.
    std::string catalog, store;
    /// The item's id, and the product's for real money.
    std::string key;
    /// The gems that real money buys.
    int hcEarned = 0;

private:
    void OnCoinsBought() const;
    void OnPaid(const std::string& productId, bool success);
    /// Null after an error.
    void OnGemsGranted(const protocol::OrRefusal<protocol::GemPackGrant>* reply, const ProductInfo& product) const;

    Ref<IAPController> _iap;
    CurrencyType _currency = CurrencyType::softCurrency;
    int costValue = 0;
    int _earnQuantity = 0;
};

} // namespace QovGameLogic
