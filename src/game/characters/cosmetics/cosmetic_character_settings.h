#pragma once

#include "game/prelude.h"

#include "engine/render/material.h"
#include "game/characters/cosmetics/cosmetic_profile.h"

namespace QovGameLogic {

class CosmeticItemSO;
struct TexturePack;

/// The rig on a character's root, which dresses it from a look. The root's first child holds the skinned pieces and
/// its second child is the skeleton's root bone.
class CosmeticCharacterSettings : public Component {
public:
    static constexpr const char* CharacterShader = "Qov/CharacterShader";
    static constexpr const char* HairShader = "Qov/HairShader";

    /// An undressed character that can be animated, at its parent's origin.
    static Node& CreateBaseCharacter(const std::string& gameObjectName, Node* parent = nullptr);
    /// Dresses a new character and gives it the ball's pivots. The main player's look also dresses the scene's ball.
    void Initialize(const CosmeticProfile& profile, bool isMainPlayer);
    /// The part of `Initialize` that makes the materials and puts on the items.
    void Dress(const CosmeticProfile& profile);
    /// Reads the skeleton.
    void SetupCCS();

    void InitializeCosmetic(CosmeticType type, const CosmeticProfile& profile, const MaterialPtr& material);
    void RefreshSingleCosmetic(const CosmeticProfile& profile, CosmeticType type);
    /// Every slot but the eyes.
    void RefreshCosmetics(const CosmeticProfile& profile);
    /// Takes off whatever is worn in the slot.
    void DestroyCosmetic(CosmeticType type);
    /// Records the nodes that now show a slot, and destroys its earlier ones that are not among them.
    void SetPieces(CosmeticType type, std::vector<Ref<Node>> pieces);
    /// Slots without a material of their own give the ball's, which may be null.
    MaterialPtr GetCosmeticMaterial(CosmeticType type) const;

    /// An empty material with the shading that suits a slot.
    static MaterialPtr NewMaterial(CosmeticType type);
    static void MaterialSetup(Material& material, const CosmeticItemSO& cosmetic, const TexturePack& texturePack,
                              const CosmeticProfile& profile);
    /// Dresses the ball from an "item:skin" text.
    static void SetupBall(const std::string& ballIdAndSkin, const CosmeticProfile& profile, bool isRandomMode);
    /// Squeezes the hair under a hat, or releases it.
    static void HandleHairBlendshape(const CosmeticProfile& profile, CosmeticCharacterSettings& settings, bool active);

    /// Chooses the light of a location for the characters dressed from now on.
    static void SetLightColorRamp(std::string_view sceneId);
    /// Gives a star's model the current light, or that of a location.
    static void SummonMaterialSetup(Node& summon);
    static void SummonMaterialSetup(Node& summon, std::string_view sceneName);

    /// These hide and show the ball too. A hidden character goes on animating.
    void DisableRenderers();
    void EnableRenderers();

    // Switch the fixed pieces below, on a rig that has any.
    void SetShirt(CosmeticSize size);
    void SetPants(CosmeticSize size);
    void SetSocks(CosmeticSize size);
    void SetShoes(CosmeticSize size);
    void SetBracelet(CosmeticSide side);

    Node& GeometryRoot() const { return node().Child(0); }
    Node* FindBone(std::string_view name) const;

    static inline MaterialPtr ballMaterial;
    static inline const StartState ballMaterialAtStart{ballMaterial};
    static inline TexturePtr sceneLightRampTexture;
    static inline const StartState sceneLightRampTextureAtStart{sceneLightRampTexture};
    static inline float sceneLightRampIntensity = 0;
    static inline const StartState sceneLightRampIntensityAtStart{sceneLightRampIntensity};

    MaterialPtr eyeMaterial, hairMaterial, headSkinMaterial, bodySkinMaterial, shirtsMaterial, pantsMaterial,
        socksMaterial, shoesMaterial, braceletMaterial, glassesMaterial, hatsMaterial, headCosmeticMaterial,
        bodyCosmeticMaterial;
    Ref<Node> rootBone;
    /// The root bone and the active nodes below it, depth first.
    std::vector<Ref<Node>> boneList;
    Ref<Node> normalShirt, longShirt, jacket, smallPants, normalPants, longPants, normalSocks, longSocks, sneakersShoes,
        normalShoes, longShoes, braceletLeft, braceletRight;

private:
    void ShowRenderers(bool shown);

    std::map<CosmeticType, std::vector<Ref<Node>>> m_pieces;
};

} // namespace QovGameLogic
