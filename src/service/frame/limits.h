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
/// The same for a match's result, which comes no sooner after the last than the shortest match of its mode could end,
/// with the tuned burst of them at once.
[[nodiscard]] bool TryKeepMatchPace(Player& player, std::string_view name, int shortestMilliseconds);

/// A charge that the game may send more than once for one purchase, by a retry or a repeated tap, carries a key that
/// the game made for that purchase. The first reply to a key is kept, and a repeat gets it again and changes nothing.
/// The latest keys are kept: a retry comes soon.
[[nodiscard]] std::optional<Json> KeptReply(const Player& player, std::string_view key);
void KeepReply(Player& player, std::string_view key, const Json& reply);

} // namespace nd::service
