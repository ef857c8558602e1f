/*
 * Dresses a character in one item: picks the mesh set for the profile's gender, builds or reuses
 * the renderers, applies the skin's textures and adjusts the hair to the hat. LoadCosmetic drives
 * this through MeshAndMaterialSetup, MeshSetFor and SetupMesh, and then LoadCosmeticSkin. A
 * PieceBuilder gathers the nodes that the new set uses, and SetupMesh passes them to the
 * character's settings as its last step. Skin codes are resolved by SkinIndex, so an unknown code
 * means the first skin for meshes and textures alike.
 */
#include "game/characters/cosmetics/cosmetic_item_so.h"

#include "game/characters/cosmetics/cosmetic_character_settings.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/characters/cosmetics/wardrobe.h"

namespace QovGameLogic {
namespace {

// An empty hat slot and any id containing "Headphone" leave the hair unsqueezed.
bool SqueezesHair(std::string_view hatId) {
    return hatId != NoCosmetic && !Contains(hatId, "Headphone");
}

/// Puts the meshes of one set on a character.
class PieceBuilder {
public:
    // Holds a reference to the settings, so a builder must not outlive them. SetupMesh keeps it as
    // a local.
    PieceBuilder(CosmeticType slot, CosmeticCharacterSettings& settings) : m_slot(slot), m_settings(settings) {}

    // The piece hangs on the geometry root and not on a bone, because its bone list does the
    // moving.
    void Skinned(const CosmeticMesh& piece, std::size_t position) {
        auto& renderer = Piece<SkinnedMeshRenderer>(m_settings.GeometryRoot(), piece, m_slot, position);
        // Set on every call, since Piece may return a renderer that still has the bones of the
        // item before.
        renderer.bones = CosmeticItemSO::FindBones(piece.boneNameList, m_settings);
        renderer.rootBone = m_settings.rootBone;
    }

    // The kind in shownAs picks both the node's name and the material, so a head's eyes can differ
    // from the slot being built.
    void Rigid(const CosmeticMesh& piece, CosmeticType shownAs, std::size_t position) {
        Piece<MeshRenderer>(BoneOrRoot(piece.rootBoneName), piece, shownAs, position);
    }

    void WithBlendShapes(const CosmeticMesh& piece, std::size_t position) {
        auto& renderer = Piece<SkinnedMeshRenderer>(BoneOrRoot(piece.rootBoneName), piece, m_slot, position);
        // A reused renderer may still carry weights from earlier use, so each shape starts again
        // at 0.
        for (int shape = 0; shape < piece.blendshapeCount; ++shape) renderer.SetBlendShapeWeight(shape, 0);
    }

    void Prefab(const CosmeticMeshSO& set) {
        // The tree is built anew on each call, already a child of the character's node. That is
        // why heads and "Custom_Position" trees need no new parent below.
        const CosmeticPrefabSettings& prefab = set.prefab(m_settings.node());
        Node& copy = prefab.node();
        if (m_slot != CosmeticType::Head && prefab.rootBoneName != CosmeticPrefabSettings::CustomPosition) {
            copy.SetParent(&BoneOrRoot(prefab.rootBoneName));
        }
        copy.name = EnumName(m_slot);
        // Set after the parent is chosen, as the position is relative to it.
        copy.SetLocalPosition(prefab.position);
        for (const auto& renderer : prefab.meshRendererList) {
            renderer->material = m_settings.GetCosmeticMaterial(LooseParts());
        }
        for (const auto& renderer : prefab.skinnedMeshRendererList) {
            renderer->material = m_settings.GetCosmeticMaterial(m_slot);
        }
        pieces.push_back(copy);
    }

    /// The loose, rigid parts of a head are its eyes.
    CosmeticType LooseParts() const { return m_slot == CosmeticType::Head ? CosmeticType::Eye : m_slot; }

    // Each node that this build made or reused. SetupMesh moves the list out, so the builder is
    // spent afterwards.
    std::vector<Ref<Node>> pieces;

private:
    // A bone the skeleton lacks doesn't stop the build: the piece hangs on the character's own
    // node.
    Node& BoneOrRoot(std::string_view name) const {
        Node* const bone = m_settings.FindBone(name);
        return bone ? *bone : m_settings.node();
    }

    template <class Renderer>
    Renderer& Piece(Node& parent, const CosmeticMesh& piece, CosmeticType shownAs, std::size_t position) {
        // Kind and position form the key for reuse. The next item in the slot finds the same name
        // under the same parent and only swaps mesh and material.
        const std::string name = Format("{}-{}", shownAs, position);
        Node* const existing = parent.FindChild(name);
        Renderer* renderer = existing ? existing->Get<Renderer>() : nullptr;
        // A node of that name without the wanted renderer type isn't reused: a new child is added.
        if (!renderer) renderer = &parent.AddChild(name).Add<Renderer>();
        renderer->mesh = piece.mesh;
        renderer->material = m_settings.GetCosmeticMaterial(shownAs);
        pieces.push_back(renderer->node());
        return *renderer;
    }

    CosmeticType m_slot;
    CosmeticCharacterSettings& m_settings;
};

} // namespace

void CosmeticItemSO::LoadCosmetic(CosmeticCharacterSettings& settings, const CosmeticProfile& profile,
                                  const MaterialPtr& material, std::string_view skinCode) const {
    using enum CosmeticType;
    // An item of type None is the one that empties a slot, so it removes things and builds
    // nothing.
    if (type == None) return CosmeticController::DeleteOldCosmeticWhenNone(settings);
    if (type == Gender) return;
    // Eyes and balls get only textures here, on the material passed in.
    if (type != Eye && type != Ball) MeshAndMaterialSetup(type, settings, profile, skinCode);
    LoadCosmeticSkin(SkinIndex(skinCode), profile, material);

    // Hat and hair can be put on in either order, so both update the blend shape. A hat is judged
    // by its own id, hair by the hat that the profile wears.
    if (type == Hats) CosmeticCharacterSettings::HandleHairBlendshape(profile, settings, SqueezesHair(itemId));
    if (type == Hair) {
        const CosmeticItemPtr hat = Wardrobe::Worn(profile, Hats);
        CosmeticCharacterSettings::HandleHairBlendshape(profile, settings, hat && SqueezesHair(hat->itemId));
    }
}

void CosmeticItemSO::LoadCosmeticSkin(int skinId, const CosmeticProfile& profile, const MaterialPtr& material) const {
    // A null material or an index out of range changes nothing. This also covers index 0 for an
    // item without skins.
    if (!material || skinId < 0 || skinId >= std::ssize(texturePack)) return;
    const TexturePack& skin = texturePack[skinId];
    // Entry 0 is the male texture and entry 1 the other. Where the skin has none, the material
    // keeps what it holds.
    if (const TexturePtr& color = skin.color[profile.GenderIndex()]) material->SetTexture("_Texture", color);
    if (const TexturePtr& normal = skin.normal[profile.GenderIndex()]) material->SetTexture("_Normal", normal);
}

// Uses selectedSkin, so that must be chosen first, as LoadProfileCosmeticItem does.
void CosmeticItemSO::SetupMaterialAndShader(MeshRenderer& renderer, const CosmeticProfile& profile) const {
    renderer.material = CosmeticCharacterSettings::NewMaterial(type);
    CosmeticCharacterSettings::MaterialSetup(*renderer.material, *this, selectedSkin, profile);
}

void CosmeticItemSO::SetupMaterialAndShaderHair(CosmeticCharacterSettings& settings, MeshRenderer& renderer,
                                                const CosmeticProfile& profile) const {
    SetupMaterialAndShader(renderer, profile);
    // Must follow the call above, which replaces the renderer's material.
    settings.hairMaterial = renderer.material;
}

CosmeticMeshPtr CosmeticItemSO::MeshSetFor(const CosmeticProfile& profile, std::string_view skinCode) const {
    if (type != CosmeticType::Head) return profile.IsMale() ? maleCosmeticMesh : femaleCosmeticMesh;
    const CosmeticMeshDictionary& sets = profile.IsMale() ? maleCosmeticMeshList : femaleCosmeticMeshList;
    // The code goes through SkinIndex first, so an unknown one finds the first skin's head. A head
    // needs at least one skin, because GetSkinCode throws on a bad index.
    const auto set = sets.find(GetSkinCode(SkinIndex(skinCode)));
    return set != sets.end() ? set->second : nullptr;
}

void CosmeticItemSO::MeshAndMaterialSetup(CosmeticType slot, CosmeticCharacterSettings& settings,
                                          const CosmeticProfile& profile, std::string_view skinCode) const {
    if (const CosmeticMeshPtr set = MeshSetFor(profile, skinCode)) SetupMesh(*set, slot, settings);
}

void CosmeticItemSO::SetupMesh(const CosmeticMeshSO& cosmeticMesh, CosmeticType cosmeticType,
                               CosmeticCharacterSettings& settings) {
    PieceBuilder build{cosmeticType, settings};
    // Done once outside the loop, because a prefab's tree doesn't come from the mesh list.
    if (cosmeticMesh.type == MeshType::Prefab) build.Prefab(cosmeticMesh);
    for (std::size_t i = 0; i < cosmeticMesh.cosmeticMeshList.size(); ++i) {
        const CosmeticMesh& piece = cosmeticMesh.cosmeticMeshList[i];
        switch (cosmeticMesh.type) {
            case MeshType::Skinned: build.Skinned(piece, i); break;
            case MeshType::Normal: build.Rigid(piece, cosmeticType, i); break;
            case MeshType::SkinnedWithNormal:
                // For a head whose first mesh names bones and whose next two name none, piece 0 is
                // skinned and pieces 1 and 2 are rigid with the eye material.
                piece.boneNameList.empty() ? build.Rigid(piece, build.LooseParts(), i) : build.Skinned(piece, i);
                break;
            case MeshType::SkinnedWithBlendshapes: build.WithBlendShapes(piece, i); break;
            case MeshType::Animated:
            case MeshType::Prefab: break;
        }
    }
    // Runs even when nothing was built, as for an Animated set, so the slot's list then becomes
    // empty.
    settings.SetPieces(cosmeticType, std::move(build.pieces));
}

std::vector<Ref<Node>> CosmeticItemSO::FindBones(const std::vector<std::string>& boneNameList,
                                                 const CosmeticCharacterSettings& settings) {
    std::vector<Ref<Node>> bones;
    for (const std::string& name : boneNameList) {
        if (Node* bone = settings.FindBone(name)) bones.push_back(bone);
    }
    return bones;
}

int CosmeticItemSO::SkinIndex(std::string_view skinCode) const {
    for (int i = 0; i < std::ssize(texturePack); ++i) {
        if (texturePack[i].skinCode == skinCode) return i;
    }
    return 0;
}

CosmeticType CosmeticItemSO::StringToCT(std::string_view str) {
    for (const CosmeticType kind : EnumValues<CosmeticType>()) {
        // NumberOfTypes is a count and not a kind, so its name must not match.
        if (kind != CosmeticType::NumberOfTypes && EnumName(kind) == str) return kind;
    }
    return CosmeticType::None;
}

CosmeticItemPtr CosmeticItemSO::LoadProfileCosmeticItem(CosmeticType type, std::string_view cosmeticIdAndSkin) {
    Log::Info(Format("Cosmetic to Load: {} | Type: {}", cosmeticIdAndSkin, type));
    // "Bun:n" gives item "Bun" and skin "n". Without a colon, front and back are the same part, so
    // the id is also tried as a skin code and normally ends at the first skin.
    const std::vector<std::string> parts = Split(cosmeticIdAndSkin, ':');
    const CosmeticItemPtr item = Wardrobe::Load(type, parts.front());
    if (item) item->selectedSkin = item->texturePack[item->SkinIndex(parts.back())];
    return item;
}

} // namespace QovGameLogic
