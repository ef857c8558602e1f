/*
 * Checks the packaged items against what the rest of the game asks of them: meshes within a
 * triangle budget, a picture for each skin, matching skin tones and complete outfits for the
 * stars. The tests walk the wardrobe's own lists and the ActorList enumerators, so a new item or
 * star is covered without a change here. A new star therefore needs its look, a shirt of its own
 * and its pictures before these tests pass.
 */
#include "game/characters/cosmetics/wardrobe.h"

#include <gmock/gmock.h>

#include "game/characters/figure.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/data/actor_list.h"

namespace QovGameLogic {
namespace {

using enum CosmeticType;

// The slots whose meshes count towards the triangle budget; the ball and the celebration are left
// out.
constexpr CosmeticType SeenOnTheFigure[]{Hair, Head, Body, Shirt, Pants, Socks, Shoes, Hats, Glasses, BodyCosmetic};

// An item's meshes depend on who wears it, so the look picks the set before its pieces are added
// up.
int Triangles(const CosmeticItemSO& item, const CosmeticProfile& look) {
    int triangles = 0;
    for (const CosmeticMesh& piece : item.MeshSetFor(look, "")->cosmeticMeshList)
        triangles += piece.mesh->TriangleCount();
    return triangles;
}

void ExpectPackaged(const CosmeticProfile& look, const std::string& whose) {
    // Counts through the enumerators from Hair to Celebration, so the slots of a look must stay
    // contiguous between these two.
    for (int value = static_cast<int>(Hair); value <= static_cast<int>(Celebration); ++value) {
        const auto slot = static_cast<CosmeticType>(value);
        if (!look.Wears(slot)) continue;
        SCOPED_TRACE(whose + " " + look.GetCosmeticFullId(slot));
        const CosmeticItemPtr item = Wardrobe::Load(slot, look.GetCosmeticId(slot));
        // Ends this function alone; the caller goes on to the next look.
        ASSERT_TRUE(item);
        // Turns the code into an index and back. A code that the item does not list cannot return
        // unchanged, so it shows as a difference.
        EXPECT_EQ(item->GetSkinCode(item->SkinIndex(look.GetCosmeticSkin(slot))), look.GetCosmeticSkin(slot));
    }
}

TEST(Wardrobe, EveryItemHasAShapeAndTheHeaviestOutfitStaysWithinBudget) {
    for (const CosmeticGender gender : {CosmeticGender::Male, CosmeticGender::Female}) {
        std::map<std::string, int> heaviest;
        int outfit = 0;
        for (const CosmeticType kind : SeenOnTheFigure) {
            int& most = heaviest[EnumName(kind)];
            for (const CosmeticItemPtr& item : Wardrobe::LoadAll(kind)) {
                const int triangles = Triangles(*item, CosmeticProfile{gender});
                EXPECT_GT(triangles, 0) << item->itemId;
                most = std::max(most, triangles);
            }
            // Adds up the heaviest item of each slot, whether or not a player would wear them
            // together. If the heaviest hair had 2000 triangles and the heaviest hat 1000, they
            // would count as 3000, so no real outfit can exceed the sum.
            outfit += most;
        }
        EXPECT_LE(outfit, 15000) << testing::PrintToString(heaviest);
    }
}

TEST(Wardrobe, EverySkinHasAPictureOfItsOwn) {
    std::set<SpritePtr> pictures;
    for (const CosmeticType kind : {Hair, Ball, Shirt, Pants, Socks, Shoes, Hats, Glasses, Celebration}) {
        for (const CosmeticItemPtr& item : Wardrobe::LoadAll(kind)) {
            for (const TexturePack& skin : item->texturePack) {
                const SpritePtr picture =
                    Sprites::Load(Format("CosmeticSkins/{0}/{0}_{1}", item->itemId, skin.skinCode));
                // A null picture fails before the insertion, and a picture already used by another
                // skin fails at it.
                EXPECT_TRUE(picture && pictures.insert(picture).second) << item->itemId << ":" << skin.skinCode;
            }
        }
    }
    // A path that ends without a skin code gives the picture of skin 1, while an unknown item
    // gives none.
    EXPECT_EQ(Sprites::Load("CosmeticSkins/TShirt_Qov/TShirt_Qov_"), ItemPicture("TShirt_Qov", "1"));
    EXPECT_FALSE(Sprites::Load("CosmeticSkins/Cape/Cape_a"));
}

TEST(Wardrobe, HeadsAndBodiesListTheSameTones) {
    const auto& heads = Wardrobe::Load(Head, "NormalHead")->texturePack;
    const auto& bodies = Wardrobe::Load(Body, "NormalBody")->texturePack;
    ASSERT_EQ(heads.size(), bodies.size());
    // The tones are paired by their place in the two lists, so a tone added to one must be added
    // to the other at the same index.
    for (std::size_t i = 0; i < heads.size(); ++i) EXPECT_EQ(heads[i].mainColor, bodies[i].mainColor);
}

TEST(Wardrobe, EveryStarHasItsOwnShirtAndPicturesAndWearsPackagedItems) {
    std::vector<std::string> names{"Velka"};
    for (const ActorList star : EnumValues<ActorList>()) {
        if (star != ActorList::Default) names.push_back(EnumName(star));
    }
    std::set<std::string> shirts;
    for (const std::string& name : names) {
        const std::optional<CosmeticProfile> look = StarLook(name);
        // The look is dereferenced below, so a star without one ends the test here.
        ASSERT_TRUE(look) << name;
        ExpectPackaged(*look, name);
        EXPECT_TRUE(shirts.insert(look->shirtCosmeticId).second) << name;
        for (const char* folder : {"Actor_image/", "StarRoadStars/", "Art/Signatures/"}) {
            EXPECT_TRUE(Sprites::Load(folder + name)) << folder << name;
        }
    }
    // The coach and the defaults need packaged items too, but they are exempt from the rules on
    // own shirts and pictures.
    ExpectPackaged(*StarLook("Coach"), "the coach");
    ExpectPackaged(CosmeticProfile{CosmeticGender::Male}, "the male default");
    ExpectPackaged(CosmeticProfile{CosmeticGender::Female}, "the female default");
}

TEST(Wardrobe, ASkinsTextureShowsItsMainColourInTheCorner) {
    const TexturePack& skin = Wardrobe::Load(Socks, "HoopSocks")->texturePack.front();
    const Color corner = skin.color[0]->GetPixel(31, 31);
    // One step of an 8-bit colour channel is about 0.004, so the tolerance lets rounding through
    // but not a different colour.
    EXPECT_LT(glm::distance(corner.ToVec4(), skin.mainColor.ToVec4()), 0.01f);
}

} // namespace
} // namespace QovGameLogic
