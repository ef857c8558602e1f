#include "game/economy/purchases/prices.h"

#include "platform/purchases/purchase_service.h"

#include <cmath>

namespace QovGameLogic {

float FullPrice(float price, float rate) {
    return price * 100 / (100 - rate);
}

std::string FullPriceText(std::string_view currencySign, float price, float rate) {
    const float rounded = std::nearbyint(FullPrice(price, rate) * 100) / 100;
    return std::string{currencySign} + platform::InDeviceCulture(ToText(rounded));
}

std::string CurrencySignOf(std::string_view priceText) {
    const std::size_t digit = priceText.find_first_of("0123456789");
    return std::string{priceText.substr(0, digit == std::string_view::npos ? 0 : digit)};
}

float ParseDevicePrice(std::string_view price) {
    return ParseFloat(Replace(price, ",", ".")).value_or(0);
}

int MinorUnits(std::string_view price) {
    for (const char* separator : {".", ","}) {
        if (Contains(price, separator)) return ParseInt(Replace(price, separator, "")).value_or(0);
    }
    return 0;
}

} // namespace QovGameLogic
