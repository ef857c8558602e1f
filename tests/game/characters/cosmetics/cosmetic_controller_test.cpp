/*
 * Follows a look through the controller: from the saved profile to the character in the scene, and
 * from an equipped item or a store entry back to the service and the preferences. The controller's
 * state is static, so the current look, the shop character and the store lists are shared by its
 * calls. Each test therefore calls Start first, and Settle stands between a change and the check
 * that it was saved.
 */
#include "game/characters/cosmetics/cosmetic_controller.h"

#include <gmock/gmock.h>

#include "game/backend/player/player_sync.h"
#include "game/characters/animation/actor_animation.h"
#include "game/characters/cosmetics/body_part_controller.h"
#include "game/characters/cosmetics/cosmetic_character_settings.h"
#include "game/characters/cosmetics/wardrobe.h"
#include "platform/preferences.h"
#include "support/game_test.h"

namespace QovGameLogic {
namespace {

using enum CosmeticType;
using Cosmetics = CosmeticController;
using CosmeticsService = GameTest;
using platform::Preferences;

const CosmeticProfile Female{CosmeticGender::Female};

// Finds the entry by its id in the list for that kind and has the controller build the item from
// it. An unknown kind or id throws, so a test fails with the id named instead of reading past the
// end. The item is built anew on each call, so a later call can show a changed ownership.
CosmeticItemPtr FromStore(CosmeticType kind, const std::string& itemId) {
    const Cosmetics::StoreItems& store = Cosmetics::cosmeticStoreItemList.at(EnumName(kind));
    const auto entry = std::ranges::find(store, itemId, &protocol::StoreItem::ItemId);
    return entry != store.end() ? Cosmetics::LoadCosmeticItem(*entry, kind) : throw std::out_of_range{itemId};
}

TEST_F(CosmeticsService, HoldsOneMainCharacterUntilItsSceneGoes) {
    Start();
    // The handle turns false once its node is gone, which the check after the scene change relies
    // on.
    const Ref<Node> main = Cosmetics::NewCharacter(Female, true, false);
    EXPECT_EQ(main->name, "Female");
    EXPECT_FALSE(FindAllTagged(BodyPartController::PivotTag).empty());
    // While a main character lives, asking for another returns the same one and ignores the look
    // passed in, so the profile stays Female. With the second argument false a separate figure is
    // made.
    EXPECT_EQ(&Cosmetics::NewCharacter({}, true, false), main.Get());
    EXPECT_NE(&Cosmetics::NewCharacter({}, false, false), main.Get());
    EXPECT_EQ(Cosmetics::cosmeticProfile, Female);
    EXPECT_EQ(GameSettings::user->cosmeticProfile, Female.Export());

    Open(Stage, LoadMode::Single);
    EXPECT_FALSE(main);
    EXPECT_EQ(Cosmetics::NewCharacter({}, true, false).name, "Male");
}

TEST_F(CosmeticsService, AShopCharacterTakesOverInTheFrameTheMainOneIsDestroyed) {
    Start();
    // No frame is stepped between the two calls, so the destroyed character may still be found; it
    // must not stand in the way of the new one.
    Cosmetics::NewCharacter({}, true, false).Destroy();
    const Node& shown = Cosmetics::NewCharacter(Female, true, true);
    EXPECT_EQ(Cosmetics::shopCharacter.Get(), &shown);
    EXPECT_EQ(Cosmetics::cosmeticProfile, Female);
}

TEST_F(CosmeticsService, TheLookComesFromTheProfileThenThePreferenceThenTheDefault) {
    Start();
    GameSettings::user->cosmeticProfile.clear();
    EXPECT_EQ(Cosmetics::LoadProfile(), CosmeticProfile::DEFAULT_COSMETIC_PROFILE);
    Preferences::SetString("CosmeticProfile", Female.Export());
    EXPECT_EQ(Cosmetics::LoadProfile(), Female.Export());
    GameSettings::user->cosmeticProfile = Female.With(Hats, "Cap:a").Export();
    EXPECT_THAT(Cosmetics::LoadProfile(), testing::HasSubstr("Cap:a"));
    // With no user loaded the default is returned, although the preference set above still holds
    // the female look.
    GameSettings::user.reset();
    EXPECT_EQ(Cosmetics::LoadProfile(), CosmeticProfile::DEFAULT_COSMETIC_PROFILE);
}

TEST_F(CosmeticsService, AnEquippedItemReachesTheServiceAndThePreferences) {
    Start();
    EXPECT_TRUE(Cosmetics::EquipItem(Eye, "Eye", "d"));
    // An open slot is not part of a look, so equipping to it is refused and the saved text below
    // holds nothing but the eyes.
    EXPECT_FALSE(Cosmetics::EquipItem(OpenSlot2, "Cap", "a"));
    Settle();

    // The local copy is emptied first, so the text compared below can only have come back with the
    // reloaded profile.
    GameSettings::user->cosmeticProfile.clear();
    PlayerSync::LoadProfile({}, false);
    Settle();
    const std::string expected = CosmeticProfile{}.With(Eye, "Eye:d").Export();
    EXPECT_EQ(GameSettings::user->cosmeticProfile, expected);
    EXPECT_EQ(Preferences::GetString("CosmeticProfile"), expected);
}

TEST_F(CosmeticsService, StoreItemsGetTheirPricesNamesAndOwnership) {
    Start();
    const CosmeticItemPtr crown = FromStore(Hats, "Crown");
    EXPECT_EQ(crown->itemName, "Crown");
    // Together with the next line this shows that both prices are set: the hard one is above zero
    // and the soft one above that.
    EXPECT_GT(crown->softPrice, crown->hardPrice);
    EXPECT_GT(crown->hardPrice, 0);
    EXPECT_FALSE(crown->isBought);

    const CosmeticItemPtr starter = FromStore(Shoes, "Sneakers");
    EXPECT_TRUE(starter->isBought);
    EXPECT_NE(starter->itemInstaceID, "");

    // N stands for wearing nothing, so it has no type and counts as owned.
    const CosmeticItemPtr blank = FromStore(Hats, "N");
    EXPECT_EQ(blank->type, None);
    EXPECT_TRUE(blank->isBought);
    // An id that is a path to another kind's item gives no item at all.
    EXPECT_FALSE(Cosmetics::LoadCosmeticItem({"../Hair/Bun"}, Hats));
}

TEST_F(CosmeticsService, OfflineEachGenderIsOfferedItsItemsAndOwnsWhatItBought) {
    Start("offline");
    for (const CosmeticGender gender : {CosmeticGender::Male, CosmeticGender::Female}) {
        // The list offered depends on the gender of the controller's current look, so that is set
        // before each request. The order of the ids is compared too.
        Cosmetics::cosmeticProfile = CosmeticProfile{gender};
        std::vector<std::string> offered;
        for (const protocol::StoreItem& item : Cosmetics::GetGenderItemList(Hair)) offered.push_back(item.ItemId);
        EXPECT_EQ(offered, Wardrobe::IdsForSale(Hair, gender));
    }
    EXPECT_FALSE(FromStore(Hats, "Cap")->isBought);
    GameSettings::AddToOfflineInventory("Cap");
    EXPECT_TRUE(FromStore(Hats, "Cap")->isBought);
}

TEST_F(CosmeticsService, TheFreeColoursJoinTheirStoresOnce) {
    Start();
    // Called twice on purpose: a second call must not add the same entry again.
    Cosmetics::AddFreeColourItems();
    Cosmetics::AddFreeColourItems();
    EXPECT_EQ(Cosmetics::cosmeticStoreItemList["Head"].size(), 1u);
    EXPECT_EQ(FromStore(Head, "NormalHead")->itemName, "");
}

TEST_F(CosmeticsService, TheFaceFollowsTheClip) {
    Start();
    const Node& figure = Cosmetics::NewCharacter({}, true, false);
    const auto faceDuring = [&](const std::string& clip) {
        figure.Get<ActorAnimation>()->Play(clip);
        // The face changes as frames run, so one is stepped before the texture is read.
        driver.Step();
        return figure.Get<CosmeticCharacterSettings>()->headSkinMaterial->GetTexture("_Texture").get();
    };
    Texture* const smile = faceDuring("Stand_Idle");
    // A set drops equal pointers, so a size of three means that the three clips show three
    // different textures. The last check then expects the first one again when its clip returns.
    EXPECT_EQ((std::set{smile, faceDuring("Regret_Error"), faceDuring("CelebrationDance")}).size(), 3u);
    EXPECT_EQ(faceDuring("Stand_Idle"), smile);
}

} // namespace
} // namespace QovGameLogic
