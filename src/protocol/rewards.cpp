/*
 * Answers what a bag gave or may give by picking from its rolls, and leaves the records themselves
 * unchanged.
 */
#include "protocol/rewards.h"

namespace nd::protocol {

std::vector<RewardRoll> RewardBagPrize::GetCosmetics() const {
    std::vector<RewardRoll> cosmetics = rolls;
    std::erase_if(cosmetics, [](const RewardRoll& roll) { return !IsCosmetic(roll.type); });
    return cosmetics;
}

std::vector<std::vector<RewardbagRoll>> Rewardbag::GetRollsPerType() const {
    std::vector<std::vector<RewardbagRoll>> groups;
    for (const RewardbagRoll& roll : Rolls) {
        // A chance of 0 is still listed here, though ChanceToGetCard counts only those above 0.
        if (roll.Percentage < 0) continue;
        // Each group starts with one roll, so front() is valid. Kinds Common, Rare, Common make
        // two groups, the first holding two rolls.
        const auto group = std::ranges::find(groups, roll.Type, [](const auto& rolls) { return rolls.front().Type; });
        if (group == groups.end()) {
            groups.push_back({roll});
        } else {
            group->push_back(roll);
        }
    }
    return groups;
}

bool Rewardbag::ChanceToGetCard(LootBoxItens kind) const {
    return std::ranges::any_of(Rolls,
                               [&](const RewardbagRoll& roll) { return roll.Type == kind && roll.Percentage > 0; });
}

} // namespace nd::protocol
