/*
 * Turns a bag into what the player receives. GrantBag pays the coins and gems, then takes the
 * rolls in order: a chance, a draw from the roll's table, and a grant that also records the prize.
 * Ownership is asked anew at each draw, so a star or skin won by one roll is left out of the next.
 */
#include "service/rules/bag_rolls.h"

#include "service/rules/doubling.h"
#include "service/rules/grants.h"

namespace nd::service {

namespace {

// A trick that is no star is never worthless, because further copies count; whatever is not a
// trick is judged as a skin.
bool IsWorthless(const Player& player, const Drop& drop) {
    const TrickFacts* trick = player.Surroundings().data.FindTrick(drop.id);
    return trick ? trick->IsStar() && player.Owns(drop.id) : OwnsSkin(player, drop.id, drop.skin);
}

} // namespace

std::optional<Drop> DrawDrop(const Player& player, const std::string& dropTable) {
    const Context& context = player.Surroundings();
    // A copy, because the lines that do not fit are erased from it below.
    std::vector<Drop> drops = context.data.File().dropTables.at(dropTable);
    // Has to come before the minimum, which is undefined for an empty range.
    if (drops.empty()) return std::nullopt;

    // A bag promises its rarities at every level, so the earliest lines of a table are open to everyone.
    const int earliest = std::ranges::min(drops, {}, &Drop::unlockLevel).unlockLevel;
    // With lines at levels 3, 5 and 8, a player at level 1 draws as if at level 3, and one at
    // level 6 draws from the first two.
    const int level = std::max(player.Profile().level, earliest);
    std::erase_if(drops, [&](const Drop& drop) { return drop.unlockLevel > level || IsWorthless(player, drop); });
    if (drops.empty()) return std::nullopt;
    return context.random.Pick(drops);
}

void GrantDrop(Player& player, const Drop& drop, protocol::LootBoxItens kind, int quantity,
               protocol::RewardBagPrize& prize) {
    // Cosmetics ignore the quantity and give one.
    if (IsCosmetic(kind)) {
        GrantSkin(player, drop.id, drop.skin);
        prize.rolls.push_back({.id = drop.id, .Skin = drop.skin, .type = kind, .quantity = 1});
        return;
    }
    // The game counts the roll that brings a new card as one copy, whatever its quantity; the rest needs another.
    const int unlocking = player.Owns(drop.id) ? 0 : 1;
    // A new card with quantity 5 gives rolls of 1 and 4; an owned one gives 0, which is skipped,
    // and 5. Ownership is read before the loop because the first grant changes it.
    for (const int copies : {unlocking, quantity - unlocking}) {
        if (copies <= 0) continue;
        GrantItem(player, drop.id, copies);
        prize.rolls.push_back({.id = drop.id, .type = kind, .quantity = copies});
    }
}

protocol::RewardBagPrize GrantBag(Player& player, const protocol::Rewardbag& bag, std::string_view mode) {
    protocol::RewardBagPrize prize{.coins = bag.Coins, .gem = bag.Gem};
    player.Earn(protocol::Currency::Coins, prize.coins);
    player.Earn(protocol::Currency::Gems, prize.gem);
    OfferDoubling(player, BagCoins(mode, bag.Id), prize.coins);

    for (const protocol::RewardbagRoll& roll : bag.Rolls) {
        // The sign of the percentage is dropped: 30 and -30 both pass on draws from 0 to 29, and 0
        // never passes.
        if (player.Surroundings().random.Range(0, 100) >= std::abs(roll.Percentage)) continue;
        if (const auto drop = DrawDrop(player, roll.DropTable))
            GrantDrop(player, *drop, roll.Type, roll.Quantity, prize);
    }
    return prize;
}

} // namespace nd::service
