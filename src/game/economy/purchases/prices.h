#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// What a price was before a discount of `rate` percent.
[[nodiscard]] float FullPrice(float price, float rate);
/// The same for real money: behind its sign, to two decimals, written as the player's language writes them.
[[nodiscard]] std::string FullPriceText(std::string_view currencySign, float price, float rate);
/// A price in that currency (as in ISO 4217) as the player's language writes it: "$0.99" or "US$ 0,99".
[[nodiscard]] std::string PriceAsRead(std::string_view currencyCode, int cents);
/// What stands before the first digit; nothing when there is none.
[[nodiscard]] std::string CurrencySignOf(std::string_view priceText);
/// Reads "4.99" and "4,99".
[[nodiscard]] float ParseDevicePrice(std::string_view price);
/// "4.99" gives 499, and a price without decimals 0.
[[nodiscard]] int MinorUnits(std::string_view price);

} // namespace QovGameLogic
