/*
 * Reads level tables by a rarity's position among the members.
 */
#include "protocol/card_levels.h"

namespace nd::protocol {

int CardLevelEntry(const Json& table, int rarity, int level) {
    if (rarity < 0 || rarity >= std::ssize(table.Members())) return 0;
    return table.Members()[rarity].value["level" + std::to_string(level)].AsInt();
}

int CopiesTowardsNextLevel(const Json& quantityTable, int rarity, int level, int copies) {
    if (level <= 0) return 0;
    // With 2 copies for level 1 and 4 for level 2, 7 copies at level 3 leave 1.
    for (int earlier = 1; earlier < level; ++earlier) copies -= CardLevelEntry(quantityTable, rarity, earlier);
    return copies;
}

} // namespace nd::protocol
