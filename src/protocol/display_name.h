#pragma once

namespace nd::protocol {

/// The limits of a player's name, in characters, without the spaces around it.
constexpr int ShortestName = 4;
constexpr int LongestName = 25;

} // namespace nd::protocol
