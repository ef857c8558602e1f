#pragma once

#include "game/prelude.h"

#include "platform/purchases/purchase_service.h"

namespace QovGameLogic {

using platform::ProductType;

struct ProductInfo {
    /// With its currency's sign.
    std::string priceText;
    std::string title, description;
    /// As in ISO 4217.
    std::string currencyCode;
    /// The bare number, with the device's decimal separator.
    std::string price;
};

/// One screen's door to real-money purchases. Add every product, then start it; it is ready a little later.
///
/// A paid purchase stays open until `CompletePurchase`, so one whose goods never arrived is delivered, with no second
/// charge, when the product is next bought.
class IAPController : public Component {
public:
    using PurchaseCallback = std::function<void(const std::string& productId, bool success)>;

    void AddProduct(const std::string& key, ProductType productType);
    /// On a wrapper that is ready already, neither callback runs.
    void StartSetup(Action callbackWhenStoreLoaded, Action callbackWhenStoreError);
    void InitializePurchasing();
    [[nodiscard]] bool IsInitialized() const { return m_initialized; }
    /// Empty texts for an unknown product, and until the wrapper is ready.
    [[nodiscard]] ProductInfo GetProductInfo(const std::string& id) const;

    /// False comes at once, when the purchase cannot start. When the player cancels or the payment fails, the wrapper
    /// says so itself and does not call back.
    void BuyProductID(const std::string& productId, PurchaseCallback c);
    [[nodiscard]] bool IsPurchasing() const { return m_purchasing; }
    /// Call once the service has granted the goods.
    static void CompletePurchase(const std::string& productId);

    /// Asks the service for the paid removal of ads, and tells the player how that went.
    static void RemoveAds();

    // The purchase service's reports.
    void OnInitialized();
    void OnInitializeFailed(const std::string& error);
    void ProcessPurchase(const platform::Product& product);
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason failureReason);

    /// Of the last purchase.
    std::string CurrentCurrency;

private:
    platform::PurchaseService::Configuration builder;
    std::optional<platform::PurchaseService> m_service;
    Action m_onStoreLoaded, m_onStoreError;
    PurchaseCallback callback;
    std::string currentProductID;
    bool m_initialized = false;
    bool m_purchasing = false;
};

} // namespace QovGameLogic
