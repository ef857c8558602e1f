#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// What a price was before a discount of `rate` percent.
[[nodiscard]] float FullPrice(float price, float rate);
/// A real-money price in minor units as the player's language writes it, with its currency as the language writes
/// it: "$0.99", "US$ 0,99". A currency that the texts do not name stands by its code.
[[nodiscard]] std::string LocalizedPrice(int cents, std::string_view currencyCode);
/// What a real-money price was before a discount of `rate` percent: behind its sign, to two decimals, written as the
/// player's language writes numbers.
[[nodiscard]] std::string FullPriceText(std::string_view currencySign, float price, float rate);
/// What stands before the first digit; nothing when there is none.
[[nodiscard]] std::string CurrencySignOf(std::string_view priceText);
/// Reads "4.99" and "4,99".
[[nodiscard]] float ParseDevicePrice(std::string_view price);
/// "4.99" gives 499, and a price without decimals 0.
[[nodiscard]] int MinorUnits(std::string_view price);

} // namespace QovGameLogic
