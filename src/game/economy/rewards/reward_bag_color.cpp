/*
 * Compares the shared bag id with the last one applied at each `Update`, and dresses the
 * `BagModel` only for a new, known id.
 */
#include "game/economy/rewards/reward_bag_color.h"

#include <algorithm>

#include "game/economy/bags/bag_model.h"

namespace QovGameLogic {
namespace {

constexpr std::string_view KnownBags[] = {"bronze", "silver", "gold", "dailyGoal", "levelUp", "liveOps", "special"};

} // namespace

void RewardBagColor::Update() {
    if (bagColor == lastBagColor || std::ranges::count(KnownBags, bagColor) == 0) return;
    node().Get<BagModel>()->SetBag(bagColor);
    lastBagColor = bagColor;
}

} // namespace QovGameLogic
