#pragma once

#include "base/json.h"

/// Readers of the title data "quantityToLevelUp" and "costToLevelUp". Each has one member for each rarity, taken by
/// position, with the keys "level1", "level2" and so on.
namespace nd::protocol {

/// The copies or coins that it takes to leave a level; 0 where the table has no entry.
[[nodiscard]] int CardLevelEntry(const Json& table, int rarity, int level);

/// Of all the copies ever gathered, those that earlier levels have not already counted.
[[nodiscard]] int CopiesTowardsNextLevel(const Json& quantityTable, int rarity, int level, int copies);

} // namespace nd::protocol
