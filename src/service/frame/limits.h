#pragma once

#include "service/frame/player.h"

/// Guards for whatever is not paid for. Each one that answers true has counted this use under its name, so ask last,
/// when nothing else can refuse the call.
namespace nd::service {

ND_ENUM(Period, Ever, Day, Week);

/// True for the first `times` uses in each period.
[[nodiscard]] bool TryUse(Player& player, std::string_view name, Period period, int times = 1);
/// The uses counted so far in the current period.
[[nodiscard]] int TimesUsed(const Player& player, std::string_view name, Period period);

/// For what the service cannot verify, such as a match against a bot: true unless it comes faster than real play.
[[nodiscard]] bool TryKeepPace(Player& player, std::string_view name, Pace pace);

} // namespace nd::service
