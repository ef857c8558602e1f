#pragma once

#include "base/enum.h"
#include "base/record.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace nd::platform {

enum class ProductType { Consumable, NonConsumable };

ND_ENUM(PurchaseFailureReason, UserCancelled, PaymentDeclined, ExistingPurchasePending, DuplicateTransaction);

struct Product {
    std::string id, title, description;
    int cents = 0;
    std::string currencyCode = "USD";
    ND_FIELDS(id, title, description, cents, currencyCode)

    /// "4.99", or "4,99" on a device that writes numbers so.
    [[nodiscard]] std::string Price() const;
};

/// Writes a number's point as the device's language does.
[[nodiscard]] std::string InDeviceCulture(std::string_view number);

/// Stands in for a device's store, and charges nothing. Its products are content/purchases/products.json.
///
/// A paid purchase stays open, also over a restart, until the game confirms that it has delivered the goods. Buying the
/// product again meanwhile reports the same purchase and asks for no payment. Main thread only.
class PurchaseService {
public:
    using Configuration = std::map<std::string, ProductType>;
    /// Every report comes in a later frame, and perhaps after the service has gone.
    struct Listener {
        std::function<void()> onInitialized;
        std::function<void(const std::string& reason)> onInitializeFailed;
        std::function<void(const Product&)> onPurchased;
        std::function<void(const Product&, PurchaseFailureReason)> onPurchaseFailed;
    };
    enum class SheetAnswer { Confirm, Cancel, Decline };

    PurchaseService(Configuration products, Listener listener);

    /// Null for a product that was not configured, or that the store does not sell.
    [[nodiscard]] const Product* Find(const std::string& id) const;
    /// True when the player has to be asked: show the sheet, and pass its answer on.
    [[nodiscard]] bool InitiatePurchase(const Product& product) const;

    /// Null while no sheet is due.
    [[nodiscard]] static const Product* ProductOnSheet();
    static void AnswerSheet(SheetAnswer answer);

    /// The id of the product's paid purchase that is still open.
    [[nodiscard]] static std::optional<std::string> OpenTransaction(const std::string& productId);
    static void ConfirmPendingPurchase(const std::string& productId);

private:
    Configuration m_products;
    Listener m_listener;
};

} // namespace nd::platform
