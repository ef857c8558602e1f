/*
 * Checks by a table which actions the shop offers for an item, from what the player owns, its
 * prices and what the edition allows. Each row's standing goes through ActionsFor, and the whole
 * result is compared.
 */
#include "game/characters/shop/item_actions.h"

#include <gtest/gtest.h>

namespace QovGameLogic {
namespace {

TEST(ItemActions, FollowOwnershipPricesAndTheEdition) {
    const struct {
        const char* what;
        ItemStanding item;
        // Names only the actions expected to be on. The others keep their defaults, so one offered
        // too many fails the row as well. Gems and ads are likewise allowed unless a row says
        // otherwise.
        ItemActions expected;
    } cases[]{
        {"a coin item", {.coinPrice = 100}, {.coins = true}},
        {"an item with both prices", {.coinPrice = 100, .gemPrice = 10}, {.gems = true}},
        {"the same without gems", {.coinPrice = 100, .gemPrice = 10, .allowsGems = false}, {.coins = true}},
        {"a video item", {.isForVideo = true, .coinPrice = 100}, {.video = true}},
        {"the same without ads", {.isForVideo = true, .coinPrice = 100, .allowsAds = false}, {.coins = true}},
        {"a further skin", {.isItemOwned = true, .coinPrice = 100, .gemPrice = 10}, {.coins = true, .gems = true}},
        {"the same without gems",
         {.isItemOwned = true, .coinPrice = 100, .gemPrice = 10, .allowsGems = false},
         {.coins = true}},
        {"a video item's further skin", {.isItemOwned = true, .isForVideo = true, .coinPrice = 100}, {.video = true}},
        {"an owned skin", {.isItemOwned = true, .isSkinOwned = true, .coinPrice = 100}, {.equip = true}},
        {"the worn skin", {.isItemOwned = true, .isSkinOwned = true, .isWorn = true}, {.equipped = true}},
    };
    for (const auto& [what, item, expected] : cases) EXPECT_EQ(ActionsFor(item), expected) << what;
}

} // namespace
} // namespace QovGameLogic
