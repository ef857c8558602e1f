#include "game/economy/bags/bag_model.h"

#include <gtest/gtest.h>

namespace QovGameLogic {
namespace {

/// A pixel of the body's cloth, clear of the straps, the seam and the badge.
Color BodyCloth(int cloth) {
    const TexturePtr& texture = BagModel::Textures()[cloth];
    return texture->GetPixel(texture->Width() * 85 / 100, texture->Height() * 4 / 10);
}

// The duffels come in three colours. The bags of the level-ups, the goals, the event and the special prizes have a
// cloth of their own, but it is one of those three colours, told apart by its trim.
TEST(BagModel, EveryBagIsCutFromOneOfTheThreeColours) {
    const Color colours[] = {BodyCloth(BagModel::ClothOf("bronze")), BodyCloth(BagModel::ClothOf("silver")),
                             BodyCloth(BagModel::ClothOf("gold"))};
    for (const char* bag : {"levelUp", "dailyGoal", "liveOps", "special"}) {
        const int cloth = BagModel::ClothOf(bag);
        EXPECT_GT(cloth, 2) << bag << " has a cloth of its own";
        const Color body = BodyCloth(cloth);
        EXPECT_TRUE(std::ranges::count(colours, body) == 1) << bag << " is cut from a colour outside the three";
    }
}

} // namespace
} // namespace QovGameLogic
