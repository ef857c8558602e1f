/*
 * Dresses figures from looks and checks the meshes, textures, blend weights and materials that
 * result. Initialize puts a whole CosmeticProfile on a new rig; the refresh calls and SetupMesh
 * then change a rig that is already dressed. Several checks compare one figure with another
 * freshly dressed one, so no list of expected meshes is kept here. The scene's light ramp is
 * static, so it belongs to no single rig.
 */
#include "game/characters/cosmetics/cosmetic_character_settings.h"

#include <gmock/gmock.h>

#include "game/characters/cosmetics/light_ramps.h"
#include "game/characters/cosmetics/wardrobe.h"
#include "game/characters/figure.h"

namespace QovGameLogic {
namespace {

using enum CosmeticType;
using Rig = CosmeticCharacterSettings;

Rig& Dressed(const CosmeticProfile& look, bool isMainPlayer = false) {
    Rig& rig = *Rig::CreateBaseCharacter("Character").Get<Rig>();
    rig.Initialize(look, isMainPlayer);
    return rig;
}

/// Each piece's mesh and texture, by the piece's name.
auto Appearance(const Rig& rig) {
    // Pointers are compared, so two figures match when they share the very same mesh and texture
    // objects. The map sorts by name, which makes the order of the children irrelevant.
    std::map<std::string, std::pair<const Mesh*, const Texture*>> pieces;
    for (const MeshRenderer* piece : rig.node().GetAllInChildren<MeshRenderer>()) {
        // Pieces are named by slot and index, such as Hair-0 or Hats-1; renderers without a dash
        // in their name are passed over.
        if (Contains(piece->node().name, "-"))
            pieces[piece->node().name] = {piece->mesh.get(), piece->material->GetTexture("_Texture").get()};
    }
    return pieces;
}

float HairSqueeze(const Rig& rig) {
    // Needs a figure with hair whose first piece is skinned: a bald one has no Hair-0 to read.
    return rig.node().FindDescendant("Hair-0")->Get<SkinnedMeshRenderer>()->GetBlendShapeWeight(0);
}

TEST(CharacterRig, AGarbledLookIsDressedAsTheDefault) {
    const auto standard = Appearance(Dressed({}));
    // Without this count, figures that wear nothing at all would compare as equal.
    ASSERT_EQ(standard.size(), 7u);
    // The first two texts have too few fields, so the profile itself falls back to the default.
    // The other two have the full 20 fields and are imported, so their unknown items and skins
    // have to be dealt with while dressing.
    for (const char* text :
         {"", "Male,KenHair:K", "Male,../../secrets:K,?,:,N,x,Cape:a,N,Cape,:::,y,y,Halo:a,Eye:0,y,y,y,y,y,y",
          "Male,KenHair:?,Eye:?,NormalHead:?,NormalBody,Ball:,TShirt_Colors:??,Shorts_Colored:L,N:x,"
          "Sneakers:,N,N,N,N,N,N,N,N,N,N"}) {
        EXPECT_EQ(Appearance(Dressed(CosmeticProfile{text})), standard) << text;
    }
}

TEST(CharacterRig, HatsSqueezeTheHairButHeadphonesDoNot) {
    const CosmeticProfile capped = CosmeticProfile{}.With(Hats, "Cap:a");
    Rig& rig = Dressed(capped);
    EXPECT_EQ(HairSqueeze(rig), 100);
    // The hat is unchanged here, so the new hair has to take the squeeze from what is already
    // worn. The next refresh is the reverse: the hat changes and the hair already in place must be
    // released.
    rig.RefreshSingleCosmetic(capped.With(Hair, "Afro:r"), Hair);
    EXPECT_EQ(HairSqueeze(rig), 100);
    rig.RefreshSingleCosmetic(capped.With(Hats, "Headphones:a"), Hats);
    EXPECT_EQ(HairSqueeze(rig), 0);

    EXPECT_FALSE(Dressed(capped.With(Hair, "N")).node().FindDescendant("Hair-0"));
}

TEST(CharacterRig, ANewItemReusesThePiecesThatFitAndRemovesTheRest) {
    Rig& rig = Dressed(CosmeticProfile{}.With(Hats, "Cap:a"));
    // The address is kept because the same node must survive the change from shirt to hoodie, with
    // its contents replaced.
    const Node* shirt = rig.node().FindDescendant("Shirt-0");
    const CosmeticProfile changed = CosmeticProfile{}.With(Hats, "Beanie:b").With(Shirt, "Hoodie:c");
    rig.RefreshCosmetics(changed);
    EXPECT_EQ(rig.node().FindDescendant("Shirt-0"), shirt);
    EXPECT_EQ(Appearance(rig), Appearance(Dressed(changed)));

    const MeshPtr mesh = rig.node().FindDescendant("Hats-0")->Get<MeshRenderer>()->mesh;
    // Two pieces on one bone become Hats-0 and Hats-1 beneath it. The skinned set that follows
    // hangs under the geometry root instead, so both must go from the head.
    CosmeticItemSO::SetupMesh({MeshType::Normal, {{mesh, {}, "Head"}, {mesh, {}, "Head"}}}, Hats, rig);
    ASSERT_TRUE(rig.FindBone("Head")->FindChild("Hats-1"));
    CosmeticItemSO::SetupMesh({MeshType::Skinned, {{mesh, {"Hips", "Wing"}}}}, Hats, rig);
    EXPECT_FALSE(rig.FindBone("Head")->FindChild("Hats-0"));
    EXPECT_FALSE(rig.FindBone("Head")->FindChild("Hats-1"));
    // Two bone names were given but one is bound: a name that the rig lacks is left out of the
    // list.
    EXPECT_EQ(rig.GeometryRoot().FindChild("Hats-0")->Get<SkinnedMeshRenderer>()->bones.size(), 1u);
}

TEST(CharacterRig, APrefabReplacesItsEarlierCopy) {
    Rig& rig = Dressed({});
    const CosmeticMeshSO scarf{.type = MeshType::Prefab, .prefab = [](Node& parent) -> CosmeticPrefabSettings& {
                                   auto& prefab = parent.AddChild("Scarf").Add<CosmeticPrefabSettings>();
                                   prefab.rootBoneName = "Neck";
                                   prefab.meshRendererList = {prefab.node().Add<MeshRenderer>()};
                                   return prefab;
                               }};
    CosmeticItemSO::SetupMesh(scarf, BodyCosmetic, rig);
    CosmeticItemSO::SetupMesh(scarf, BodyCosmetic, rig);

    const auto copies = rig.FindBone("Neck")->GetAllInChildren<CosmeticPrefabSettings>();
    // Stops the test here if the count is wrong, as the next line reads the first copy.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->meshRendererList[0]->material, rig.bodyCosmeticMaterial);
}

TEST(CharacterRig, OnlyTheMainPlayerDressesTheBall) {
    Node& ball = Node::Create("Ball");
    ball.tag = "Ball";
    const MaterialPtr material = AddBallModel(ball).material;
    const TexturePtr classic = material->GetTexture("_Texture");
    // The rig is never handed the ball, so it has to find it in the scene.
    const CosmeticProfile look = CosmeticProfile{}.With(Ball, "StarBall:b");

    Dressed(look);
    EXPECT_EQ(material->GetTexture("_Texture"), classic);
    Dressed(look, true);
    // Skin code b is expected to be the second entry of the item's texture packs, hence index 1.
    EXPECT_EQ(material->GetTexture("_Texture"), Wardrobe::Load(Ball, "StarBall")->texturePack[1].color[0]);
    EXPECT_FALSE(material->Find("_ShaderLUT"));
}

TEST(CharacterRig, ALocationsRampLightsStarsAndAnUnknownOneGetsTheMenus) {
    Node& star = CreateActorModel("Dravik");
    const MaterialPtr shirt = star.Get<Rig>()->shirtsMaterial;
    Rig::SummonMaterialSetup(star, "Marrowquay");
    EXPECT_EQ(shirt->GetTexture("_ShaderLUT")->name, "750-Marrowquay");
    // The opacity comes from the number before the dash in the ramp's name: 750 is read as
    // thousandths, giving 0.75.
    EXPECT_FLOAT_EQ(shirt->GetFloat("_ShaderLUTOpacity"), 0.75f);

    Rig::SetLightColorRamp("Atlantis");
    EXPECT_THAT(Rig::sceneLightRampTexture->name, testing::HasSubstr("MainMenu"));
    // A decimal point, a decimal comma and thousandths all read as 0.75, and a further dash in the
    // name changes nothing. A plain 1 stays 1 rather than becoming a thousandth.
    for (const char* name : {"0.75-A", "0,75-A", "750-A-B"})
        EXPECT_FLOAT_EQ(LightRamps::Intensity(name), 0.75f) << name;
    EXPECT_EQ(LightRamps::Intensity("1-A"), 1);
}

} // namespace
} // namespace QovGameLogic
