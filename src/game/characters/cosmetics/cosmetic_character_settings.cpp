/*
 * Dresses a rig slot by slot: it finds the worn item, fills the slot's material from the item's
 * texture pack, then lets the item load itself onto the rig. Dress reads the skeleton before any
 * item is loaded and makes new materials, while the refresh methods run the same path on the
 * materials already there. Slot materials belong to one rig, but the ball's material and the light
 * ramp are static, so a change to them reaches beyond the rig that made it. Pieces are tracked by
 * slot, so that putting on a new item can remove the old one.
 */
#include "game/characters/cosmetics/cosmetic_character_settings.h"

#include "game/characters/animation/figure_animation.h"
#include "game/characters/cosmetics/body_part_controller.h"
#include "game/characters/cosmetics/light_ramps.h"
#include "game/characters/cosmetics/wardrobe.h"
#include "game/characters/face_expression.h"
#include "game/characters/figure.h"
#include "game/characters/figure_shadow.h"
#include "game/match/ball/ball_animation.h"
#include "game/match/ball/ball_behaviour.h"

namespace QovGameLogic {
namespace {

using enum CosmeticType;
using Rig = CosmeticCharacterSettings;

// The pointer to member lets one table serve every rig: Dress writes the field through it and
// GetCosmeticMaterial reads it.
struct SlotMaterial {
    CosmeticType slot;
    const char* name;
    MaterialPtr Rig::*field;
};

/// In the order of dressing: the eyes before the head that shows them, the hair before the hat that squeezes it.
constexpr SlotMaterial DressedSlots[]{{Eye, "eyeMaterial", &Rig::eyeMaterial},
                                      {Hair, "hairMaterial", &Rig::hairMaterial},
                                      {Head, "headSkinMaterial", &Rig::headSkinMaterial},
                                      {Body, "bodySkinMaterial", &Rig::bodySkinMaterial},
                                      {Glasses, "glassesMaterial", &Rig::glassesMaterial},
                                      {Shirt, "shirtsMaterial", &Rig::shirtsMaterial},
                                      {Pants, "pantsMaterial", &Rig::pantsMaterial},
                                      {Socks, "socksMaterial", &Rig::socksMaterial},
                                      {Shoes, "shoesMaterial", &Rig::shoesMaterial},
                                      {Hats, "hatsMaterial", &Rig::hatsMaterial},
                                      {BodyCosmetic, "bodyCosmeticMaterial", &Rig::bodyCosmeticMaterial}};

constexpr float FaceLightBias = 0.45f;

// A normal map stores each axis as half its value plus a half, so (0.5, 0.5, 1) means (0, 0, 1),
// straight out of the surface. The pointer is allocated once and never deleted, so no static
// destructor releases the texture at exit.
const TexturePtr& CleanNormal() {
    static const auto& flat = *new TexturePtr{Texture::Solid({0.5f, 0.5f, 1, 1})};
    return flat;
}

void CollectBones(Node& bone, std::vector<Ref<Node>>& bones) {
    bones.push_back(bone);
    for (Node* child : bone.Children()) {
        // An inactive child is left out together with everything below it, so FindBone cannot find
        // bones in that branch.
        if (child->IsActive()) CollectBones(*child, bones);
    }
}

// Inactive renderers count too, so a hidden ball still gives its material. The result is null when
// there is no tagged ball or no renderer in it.
MaterialPtr MaterialOfSceneBall() {
    const Node* ball = FindTagged("Ball");
    const MeshRenderer* renderer = ball ? ball->GetInChildren<MeshRenderer>(Inactive::Include) : nullptr;
    return renderer ? renderer->material : nullptr;
}

void EnsureLightRamp() {
    // Only fills a gap: a ramp already chosen through SetLightColorRamp stays.
    if (!Rig::sceneLightRampTexture) Rig::SetLightColorRamp(LightRamps::Fallback);
}

void Show(const Ref<Node>& piece, bool shown) {
    if (piece) piece->SetActive(shown);
}

void ShowOneOf(CosmeticSize size, const Ref<Node>& small, const Ref<Node>& normal, const Ref<Node>& longest) {
    // None changes nothing here; it does not hide the pieces.
    if (size == CosmeticSize::None) return;
    Show(small, size == CosmeticSize::Small);
    Show(normal, size == CosmeticSize::Normal);
    Show(longest, size == CosmeticSize::Long);
}

} // namespace

Node& CosmeticCharacterSettings::CreateBaseCharacter(const std::string& gameObjectName, Node* parent) {
    const WakeBarrier barrier;
    Node& root = parent ? parent->AddChild(gameObjectName) : Node::Create(gameObjectName);
    // The rig has to come first, because the next line uses the child "Ball" without a check and
    // AddFigureAnimation needs the bones as well.
    AddRig(root);
    root.FindChild("Ball")->Add<BallAnimation>();
    root.Add<FaceExpression>();
    root.Add<FigureShadow>();
    AddFigureAnimation(root);
    return root;
}

void CosmeticCharacterSettings::Initialize(const CosmeticProfile& profile, bool isMainPlayer) {
    Dress(profile);
    if (isMainPlayer) {
        // The scene ball's own material is taken over, so later writes to ballMaterial show on
        // that ball. Without a ball in the scene the earlier material stays, and if that is null
        // too, the next call does nothing.
        if (MaterialPtr material = MaterialOfSceneBall()) ballMaterial = std::move(material);
        InitializeCosmetic(Ball, profile, ballMaterial);
    }
    BodyPartController::InstantiateBodyPart(node()).InstantiateBodyParts(ActorList::Default);
}

void CosmeticCharacterSettings::Dress(const CosmeticProfile& profile) {
    SetupCCS();
    for (const auto& [slot, name, field] : DressedSlots) {
        // A new material replaces the old one on every call, so values set on the earlier one do
        // not carry over. The field must be filled before the item is loaded, as other code reads
        // the material from the rig.
        this->*field = NewMaterial(slot);
        (this->*field)->name = name;
        InitializeCosmetic(slot, profile, this->*field);
    }
}

void CosmeticCharacterSettings::SetupCCS() {
    rootBone = node().Child(1);
    // Without this a second call would list every bone twice.
    boneList.clear();
    CollectBones(*rootBone, boneList);
}

void CosmeticCharacterSettings::InitializeCosmetic(CosmeticType type, const CosmeticProfile& profile,
                                                   const MaterialPtr& material) {
    const CosmeticItemPtr item = Wardrobe::Worn(profile, type);
    // An empty slot returns before anything is touched, so pieces worn earlier stay until
    // DestroyCosmetic or SetPieces removes them.
    if (!item || !material) return;
    const std::string skinCode = Wardrobe::WornSkin(profile, type);
    MaterialSetup(*material, *item, item->texturePack[item->SkinIndex(skinCode)], profile);
    // The ball and the eyes are only painted; the other kinds also load the item onto the rig.
    if (type != Ball && type != Eye) item->LoadCosmetic(*this, profile, material, skinCode);
}

void CosmeticCharacterSettings::RefreshSingleCosmetic(const CosmeticProfile& profile, CosmeticType type) {
    // A celebration is a clip. Dressing its slot would paint the ball, whose material the slot answers with.
    if (type != None && type != Celebration) InitializeCosmetic(type, profile, GetCosmeticMaterial(type));
}

void CosmeticCharacterSettings::RefreshCosmetics(const CosmeticProfile& profile) {
    for (const CosmeticType slot : {Hair, Head, Body, Hats, BodyCosmetic, Glasses, Shirt, Pants, Socks, Shoes, Ball}) {
        RefreshSingleCosmetic(profile, slot);
    }
}

void CosmeticCharacterSettings::DestroyCosmetic(CosmeticType type) {
    SetPieces(type, {});
}

void CosmeticCharacterSettings::SetPieces(CosmeticType type, std::vector<Ref<Node>> pieces) {
    for (const Ref<Node>& old : m_pieces[type]) {
        // Compares nodes by identity. With A and B worn and B and C passed in, A is destroyed, B
        // is kept and C is added. An empty list therefore clears the slot.
        const bool isReused = std::ranges::any_of(pieces, [&](const Ref<Node>& piece) { return piece.Is(old.Get()); });
        if (old && !isReused) old->Destroy();
    }
    m_pieces[type] = std::move(pieces);
}

MaterialPtr CosmeticCharacterSettings::GetCosmeticMaterial(CosmeticType type) const {
    for (const SlotMaterial& dressed : DressedSlots) {
        if (dressed.slot == type) return this->*dressed.field;
    }
    // Tattoos share the body's skin material, so painting one writes to the same textures as the
    // body slot.
    if (type == Tattoo) return bodySkinMaterial;
    if (type == Bracelet) return braceletMaterial;
    return type == HeadCosmetic ? headCosmeticMaterial : ballMaterial;
}

MaterialPtr CosmeticCharacterSettings::NewMaterial(CosmeticType type) {
    const MaterialPtr material = Material::Create(type == Hair ? HairShader : CharacterShader);
    if (type == Head || type == Eye) {
        // A face reads best flat: little shade and no shine.
        material->SetFloat("_LightBias", type == Eye ? 2 : FaceLightBias);
        material->SetFloat("_Highlight", 0);
    }
    if (type == Eye) {
        material->SetFloat("_Outline", 0);
        material->SetFloat("_RimOpacity", 0);
    }
    return material;
}

void CosmeticCharacterSettings::MaterialSetup(Material& material, const CosmeticItemSO& cosmetic,
                                              const TexturePack& texturePack, const CosmeticProfile& profile) {
    // The ball gets no ramp texture here, though the ramp's opacity at the end is set for it too.
    if (cosmetic.type != Ball) {
        EnsureLightRamp();
        material.SetTexture("_ShaderLUT", sceneLightRampTexture);
    }
    const std::size_t gender = profile.GenderIndex();
    // A pack without a colour texture for either gender leaves the material's present texture in
    // place.
    if (texturePack.color[0] || texturePack.color[1]) material.SetTexture("_Texture", texturePack.color[gender]);
    const bool hasNormals = cosmetic.selectedSkin.normal[0] || cosmetic.selectedSkin.normal[1];
    material.SetTexture("_Normal", hasNormals ? texturePack.normal[gender] : CleanNormal());

    // Zero in these rim values means "not given": the material keeps what it has. Opacity is taken
    // from head items only.
    if (cosmetic.rimIntensity != 0) material.SetFloat("_RimIntensity", cosmetic.rimIntensity);
    if (cosmetic.rimPower != 0) material.SetFloat("_RimPower", cosmetic.rimPower);
    if (cosmetic.rimOpacity != 0 && cosmetic.type == Head) material.SetFloat("_RimOpacity", cosmetic.rimOpacity);
    material.SetFloat("_ShaderLUTOpacity", sceneLightRampIntensity);
}

void CosmeticCharacterSettings::SetupBall(const std::string& ballIdAndSkin, const CosmeticProfile& profile,
                                          bool isRandomMode) {
    // There is nothing to paint until a main player has been initialized with a ball in the scene.
    if (!ballMaterial) return;
    const CosmeticProfile look = profile.With(Ball, ballIdAndSkin);
    const CosmeticItemPtr ball = Wardrobe::Worn(look, Ball);
    // Random mode picks among all of the ball's packs and ignores the skin named in the text. The
    // reference points into the item, which the local pointer keeps alive.
    const TexturePack& skin = isRandomMode ? Random::Shared().Pick(ball->texturePack)
                                           : ball->texturePack[ball->SkinIndex(Wardrobe::WornSkin(look, Ball))];
    MaterialSetup(*ballMaterial, *ball, skin, look);
}

void CosmeticCharacterSettings::HandleHairBlendshape(const CosmeticProfile& profile,
                                                     CosmeticCharacterSettings& settings, bool active) {
    if (!profile.Wears(Hair)) return;
    for (const Ref<Node>& piece : settings.m_pieces[Hair]) {
        // Hair pieces that are gone or have no skinned renderer are skipped. Blend shape 0 is the
        // squeeze, at full weight 100 or none.
        auto* const renderer = piece ? piece->Get<SkinnedMeshRenderer>() : nullptr;
        if (renderer) renderer->SetBlendShapeWeight(0, active ? 100 : 0);
    }
}

void CosmeticCharacterSettings::SetLightColorRamp(std::string_view sceneId) {
    sceneLightRampTexture = LightRamps::Find(sceneId);
    // Intensity goes by the name of the ramp that was found, not by the scene, so scenes that
    // share a ramp also share its strength.
    sceneLightRampIntensity = LightRamps::Intensity(sceneLightRampTexture->name);
}

void CosmeticCharacterSettings::SummonMaterialSetup(Node& summon) {
    EnsureLightRamp();
    for (const MeshRenderer* renderer : summon.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        Material* const material = renderer->material.get();
        // Materials with other shaders are left as they are. For the rest only the ramp and its
        // opacity change, and the model keeps its own textures.
        if (!material || (material->shader != CharacterShader && material->shader != HairShader)) continue;
        material->SetTexture("_ShaderLUT", sceneLightRampTexture);
        material->SetFloat("_ShaderLUTOpacity", sceneLightRampIntensity);
    }
}

void CosmeticCharacterSettings::SummonMaterialSetup(Node& summon, std::string_view sceneName) {
    // The choice is static, so it outlasts this call and also lights characters dressed later.
    SetLightColorRamp(sceneName);
    SummonMaterialSetup(summon);
}

void CosmeticCharacterSettings::DisableRenderers() {
    ShowRenderers(false);
}

void CosmeticCharacterSettings::EnableRenderers() {
    ShowRenderers(true);
}

void CosmeticCharacterSettings::ShowRenderers(bool shown) {
    for (MeshRenderer* renderer : node().GetAllInChildren<MeshRenderer>(Inactive::Include)) renderer->SetEnabled(shown);
    BallBehaviour::SetVisible(shown);
}

void CosmeticCharacterSettings::SetShirt(CosmeticSize size) {
    // The sizes run one step along the pieces: Small shows normalShirt, Normal shows longShirt and
    // Long shows jacket.
    ShowOneOf(size, normalShirt, longShirt, jacket);
}

void CosmeticCharacterSettings::SetPants(CosmeticSize size) {
    ShowOneOf(size, smallPants, normalPants, longPants);
}

void CosmeticCharacterSettings::SetShoes(CosmeticSize size) {
    ShowOneOf(size, sneakersShoes, normalShoes, longShoes);
}

void CosmeticCharacterSettings::SetSocks(CosmeticSize size) {
    // Small and Normal share one piece. Unlike the shirt, trousers and shoes, None hides both
    // socks.
    Show(normalSocks, size == CosmeticSize::Small || size == CosmeticSize::Normal);
    Show(longSocks, size == CosmeticSize::Long);
}

void CosmeticCharacterSettings::SetBracelet(CosmeticSide side) {
    Show(braceletLeft, side == CosmeticSide::Left || side == CosmeticSide::Both);
    Show(braceletRight, side == CosmeticSide::Right || side == CosmeticSide::Both);
}

// Gives the first match in depth-first order, and null before SetupCCS has filled the list.
// Entries whose node is gone are passed over.
Node* CosmeticCharacterSettings::FindBone(std::string_view name) const {
    for (const Ref<Node>& bone : boneList) {
        if (bone && bone->name == name) return bone;
    }
    return nullptr;
}

} // namespace QovGameLogic
