#pragma once

#include "protocol/look.h"
#include "service/frame/argument.h"
#include "service/frame/player.h"

namespace nd::service {

/// A look string, or the empty text that stands for the default look.
[[nodiscard]] inline std::string ReadLook(const Argument& argument) {
    constexpr std::size_t LongestLook = 1000;
    std::string look = argument.TextOrEmpty(LongestLook);
    if (!look.empty() && !protocol::IsWellFormedLook(look)) argument.Reject("is not a look");
    return look;
}

/// A look that the player may show to others: every item worn is theirs, or free to all, such as the colours of eyes
/// and skin. The empty text, the default look, is made of the starter kit.
[[nodiscard]] std::string ReadOwnLook(const Player& player, const Argument& argument);

/// The player level from which a location may be bought and shown, or nothing for what is no location.
[[nodiscard]] std::optional<int> LocationUnlockLevel(const GameData& data, std::string_view location);

} // namespace nd::service
