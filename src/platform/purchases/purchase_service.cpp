/*
 * Runs a purchase from request to delivery, with its lasting state in the preferences.
 * InitiatePurchase either reports a result or fills the one sheet that all services share. The
 * game reads the sheet through ProductOnSheet and answers it through AnswerSheet, which records a
 * payment as open and reports it. ConfirmPendingPurchase then closes it. Reports travel through
 * the mailbox with their own copies of callback and product, so they do not need the service to be
 * alive.
 */
#include "platform/purchases/purchase_service.h"

#include "base/crypto.h"
#include "base/package.h"
#include "base/process_state.h"
#include "base/text.h"
#include "engine/core/mailbox.h"
#include "platform/device.h"
#include "platform/preferences.h"

#include <algorithm>
#include <utility>

namespace nd::platform {
namespace {

// Holds copies, so that the sheet can be answered after the service that opened it has gone.
struct Sheet {
    Product product;
    ProductType type;
    PurchaseService::Listener listener;
};

std::optional<Sheet>& OpenSheet() {
    // Never destroyed: its listener holds handles, which must not be released after the engine has gone.
    static auto* const sheet = new std::optional<Sheet>;
    static const StartState sheetAtStart{[] { sheet->reset(); }, [] { return !*sheet; }};
    return *sheet;
}

// Read once and never changed afterwards, so the pointers that Find returns stay valid.
const std::vector<Product>& Shelf() {
    static const auto products = FromJson<std::vector<Product>>(Package::ReadJson("purchases/products.json"));
    return products;
}

std::string OpenKey(const std::string& productId) {
    return "purchases/open/" + productId;
}

std::string OwnedKey(const std::string& productId) {
    return "purchases/owned/" + productId;
}

void ReportPaid(const PurchaseService::Listener& listener, const Product& product) {
    Mailbox::Post([report = listener.onPurchased, product] { report(product); });
}

void ReportFailed(const PurchaseService::Listener& listener, const Product& product, PurchaseFailureReason reason) {
    Mailbox::Post([report = listener.onPurchaseFailed, product, reason] { report(product, reason); });
}

} // namespace

std::string InDeviceCulture(std::string_view number) {
    // Only the first two letters of the language count: "pt-BR" is looked up as "pt", and "4.99"
    // becomes "4,99".
    constexpr std::string_view CommaLanguages[] = {"pt", "es", "fr", "de", "it", "nl", "pl", "ru", "tr"};
    const bool comma = std::ranges::count(CommaLanguages, Device::Facts().language.substr(0, 2)) != 0;
    return Replace(number, ".", comma ? "," : ".");
}

std::string Product::Price() const {
    // D2 keeps the zero in front of small remainders: 1205 cents give 12 and 5, written "12.05".
    return InDeviceCulture(Format("{0}.{1:D2}", cents / 100, cents % 100));
}

PurchaseService::PurchaseService(Configuration products, Listener listener)
    : m_products(std::move(products)), m_listener(std::move(listener)) {
    // One configured product on the shelf is enough to start. For the others Find returns null.
    if (std::ranges::any_of(Shelf(), [this](const Product& product) { return m_products.contains(product.id); })) {
        Mailbox::Post(m_listener.onInitialized);
    } else {
        Mailbox::Post([report = m_listener.onInitializeFailed] { report("NoProductsAvailable"); });
    }
}

const Product* PurchaseService::Find(const std::string& id) const {
    const auto product = std::ranges::find(Shelf(), id, &Product::id);
    return product != Shelf().end() && m_products.contains(id) ? &*product : nullptr;
}

bool PurchaseService::InitiatePurchase(const Product& product) const {
    // The open purchase has to be checked before ownership. A paid NonConsumable has both keys
    // until it is confirmed, and the other order would report it as a duplicate instead of letting
    // the game deliver it.
    if (OpenTransaction(product.id)) {
        ReportPaid(m_listener, product);
    } else if (Preferences::HasKey(OwnedKey(product.id))) {
        ReportFailed(m_listener, product, PurchaseFailureReason::DuplicateTransaction);
    } else if (OpenSheet()) {
        ReportFailed(m_listener, product, PurchaseFailureReason::ExistingPurchasePending);
    } else {
        // at() throws for a product that was not configured, so pass one that came from Find.
        OpenSheet() = Sheet{product, m_products.at(product.id), m_listener};
        return true;
    }
    return false;
}

const Product* PurchaseService::ProductOnSheet() {
    return OpenSheet() ? &OpenSheet()->product : nullptr;
}

void PurchaseService::AnswerSheet(SheetAnswer answer) {
    // The sheet is emptied before anything else happens, so a second answer finds none and does
    // nothing.
    const std::optional<Sheet> sheet = std::exchange(OpenSheet(), std::nullopt);
    if (!sheet) return;
    if (answer != SheetAnswer::Confirm) {
        using enum PurchaseFailureReason;
        return ReportFailed(sheet->listener, sheet->product,
                            answer == SheetAnswer::Cancel ? UserCancelled : PaymentDeclined);
    }
    // Both keys go into a single save, which is tried before the report is posted.
    Preferences::SetString(OpenKey(sheet->product.id), Crypto::RandomToken(16));
    // Confirming does not remove this key; it is what turns down a second purchase. A Consumable
    // gets none and can be bought again.
    if (sheet->type == ProductType::NonConsumable) Preferences::SetInt(OwnedKey(sheet->product.id), 1);
    Preferences::Save();
    ReportPaid(sheet->listener, sheet->product);
}

std::optional<std::string> PurchaseService::OpenTransaction(const std::string& productId) {
    if (!Preferences::HasKey(OpenKey(productId))) return std::nullopt;
    return Preferences::GetString(OpenKey(productId));
}

void PurchaseService::ConfirmPendingPurchase(const std::string& productId) {
    Preferences::DeleteKey(OpenKey(productId));
    Preferences::Save();
}

} // namespace nd::platform
