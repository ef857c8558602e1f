/*
 * Converts between price numbers and price texts, both as the player reads them and as the device
 * writes them.
 */
#include "game/economy/purchases/prices.h"

#include "game/ui/localization/localization_manager.h"

#include <cmath>

namespace QovGameLogic {

float FullPrice(float price, float rate) {
    // A price of 7.5 at 25 percent off gives 750 / 75 = 10. The rate must stay below 100.
    return price * 100 / (100 - rate);
}

std::string FullPriceText(std::string_view currencySign, float price, float rate) {
    // Rounded to whole cents: 4.99 at 30 percent off is 7.1286, shown as 7.13.
    const float rounded = std::nearbyint(FullPrice(price, rate) * 100) / 100;
    return std::string{currencySign} + LocalizedDecimal(rounded, 2);
}

std::string PriceAsRead(std::string_view currencyCode, int cents) {
    const std::string amount = LocalizedDecimal(cents / 100.0, 2);
    // A currency that the texts do not write goes by its code, which every language reads.
    const std::optional<std::string> written = LocalizationManager::GetValue("Price" + std::string{currencyCode});
    return written ? Format(*written, amount) : std::string{currencyCode} + " " + amount;
}

std::string CurrencySignOf(std::string_view priceText) {
    // "US$ 0,99" gives "US$ " with its space, and a text that starts with a digit gives nothing.
    const std::size_t digit = priceText.find_first_of("0123456789");
    return std::string{priceText.substr(0, digit == std::string_view::npos ? 0 : digit)};
}

float ParseDevicePrice(std::string_view price) {
    return ParseFloat(Replace(price, ",", ".")).value_or(0);
}

int MinorUnits(std::string_view price) {
    for (const char* separator : {".", ","}) {
        // Dropping the separator yields hundredths only when two digits follow it.
        if (Contains(price, separator)) return ParseInt(Replace(price, separator, "")).value_or(0);
    }
    return 0;
}

} // namespace QovGameLogic
