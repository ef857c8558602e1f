#pragma once

#include "game/prelude.h"

#include "engine/render/material.h"
#include "game/characters/cosmetics/cosmetic_mesh.h"
#include "game/characters/cosmetics/cosmetic_profile.h"
#include "game/characters/cosmetics/texture_pack.h"

namespace QovGameLogic {

class CosmeticCharacterSettings;

/// One item of the wardrobe: its meshes, its skins, and how it gets onto a character. A new one is the blank item.
class CosmeticItemSO {
public:
    /// Puts the item on a character, in the skin with that code or else its first.
    void LoadCosmetic(CosmeticCharacterSettings& settings, const CosmeticProfile& profile, const MaterialPtr& material,
                      std::string_view skinCode) const;
    /// Gives the material the textures of the skin at that position.
    void LoadCosmeticSkin(int skinId, const CosmeticProfile& profile, const MaterialPtr& material) const;
    void MeshAndMaterialSetup(CosmeticType slot, CosmeticCharacterSettings& settings, const CosmeticProfile& profile,
                              std::string_view skinCode) const;
    /// Builds a mesh set in a slot. Pieces of the slot's last item are reused where they fit and removed otherwise.
    static void SetupMesh(const CosmeticMeshSO& cosmeticMesh, CosmeticType cosmeticType,
                          CosmeticCharacterSettings& settings);
    /// Names that match no bone are skipped.
    static std::vector<Ref<Node>> FindBones(const std::vector<std::string>& boneNameList,
                                            const CosmeticCharacterSettings& settings);

    /// Gives a renderer a new material in the selected skin. The second form also makes it the character's hair
    /// material.
    void SetupMaterialAndShader(MeshRenderer& renderer, const CosmeticProfile& profile) const;
    void SetupMaterialAndShaderHair(CosmeticCharacterSettings& settings, MeshRenderer& renderer,
                                    const CosmeticProfile& profile) const;

    /// Null when the item has no meshes for that look.
    CosmeticMeshPtr MeshSetFor(const CosmeticProfile& profile, std::string_view skinCode) const;
    /// The position of the skin with that code; 0 when there is none.
    int SkinIndex(std::string_view skinCode) const;
    const std::string& GetSkinCode(int index) const { return texturePack.at(index).skinCode; }
    const std::string& GetSkinName(int index) const { return texturePack.at(index).skinName; }

    /// `None` for a text that is not exactly a kind's name.
    static CosmeticType StringToCT(std::string_view str);
    /// Loads the item of an "item:skin" text and selects that skin. Null for an unknown item.
    static std::shared_ptr<CosmeticItemSO> LoadProfileCosmeticItem(CosmeticType type,
                                                                   std::string_view cosmeticIdAndSkin);

    std::string itemId = NoCosmetic;
    CosmeticType type = CosmeticType::None;
    CosmeticGender gender = CosmeticGender::Both;
    CosmeticMeshPtr maleCosmeticMesh, femaleCosmeticMesh;
    /// Heads have a mesh set for each skin.
    CosmeticMeshDictionary maleCosmeticMeshList, femaleCosmeticMeshList;
    /// The name of a celebration's clip.
    std::string animation;
    /// In the shop's order.
    std::vector<TexturePack> texturePack;
    /// The item uses normal textures only if this skin has one.
    TexturePack selectedSkin;
    /// 0 leaves the material's own value.
    float rimPower = 1, rimIntensity = 1, rimOpacity = 1;

    // Filled from the store, the catalog and the inventory by CosmeticController::LoadCosmeticItem.
    std::string itemName;
    bool isBought = false;
    int softPrice = 0, hardPrice = 0;
    std::string itemInstaceID;
};

using CosmeticItemPtr = std::shared_ptr<CosmeticItemSO>;

} // namespace QovGameLogic
