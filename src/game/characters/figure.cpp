/*
 * Builds figures and balls from looks, and reads the looks of the stars. AddRig makes the node
 * tree and the component that dresses it; BuildFigure dresses that at once, while CreateActorModel
 * takes its base model from CosmeticCharacterSettings and puts the star's look on it. Star looks
 * are put together afresh from the packaged list at each request, and WithSkinTone keeps head and
 * body in one tone.
 */
#include "game/characters/figure.h"

#include "base/package.h"
#include "game/characters/cosmetics/cosmetic_character_settings.h"
#include "game/characters/cosmetics/wardrobe.h"
#include "game/characters/skeleton.h"

namespace QovGameLogic {
namespace {

/// By name, the slots in which each star differs from the default look.
const Json& Stars() {
    static const Json stars = Package::ReadJson("characters/stars.json");
    return stars;
}

CosmeticProfile ReadLook(const Json& slots) {
    CosmeticProfile look;
    for (const auto& [slot, value] : slots.Members())
        look = look.With(CosmeticItemSO::StringToCT(slot), value.AsString());
    // Only the head's skin counts for the tone: a body skin given in the file is replaced by the
    // one at the head's index.
    return WithSkinTone(look, look.GetCosmeticSkin(CosmeticType::Head));
}

} // namespace

Node& BuildFigure(Node& parent, const CosmeticProfile& look) {
    Node& root = parent.AddChild("Figure");
    AddRig(root).Dress(look);
    // Hidden pieces are included, so that one shown later has the same neutral light.
    for (const MeshRenderer* piece : root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        piece->material->SetFloat("_ShaderLUTOpacity", 0);
    }
    return root;
}

Node& CreateActorModel(std::string_view name, Node* parent) {
    Node& root = CosmeticCharacterSettings::CreateBaseCharacter(std::string{name}, parent);
    root.Get<CosmeticCharacterSettings>()->Dress(StarLook(name).value_or(CosmeticProfile{}));
    return root;
}

std::optional<CosmeticProfile> StarLook(std::string_view name) {
    for (const auto& [star, slots] : Stars().Members()) {
        if (EqualsIgnoreCase(star, name)) return ReadLook(slots);
    }
    return std::nullopt;
}

std::vector<std::string> StarNames() {
    std::vector<std::string> names;
    for (const JsonMember& star : Stars().Members()) names.push_back(star.key);
    return names;
}

CosmeticProfile WithSkinTone(const CosmeticProfile& look, std::string_view headSkinCode) {
    const CosmeticItemPtr head = Wardrobe::Worn(look, CosmeticType::Head);
    const CosmeticItemPtr body = Wardrobe::Worn(look, CosmeticType::Body);
    // The tone is a position in the list of skins, so head and body must list their tones in the
    // same order: the head's second skin brings the body's second. The default head and body must
    // be packaged, as they stand in for unknown ones.
    const int tone = head->SkinIndex(headSkinCode);
    return look.With(CosmeticType::Head, head->itemId + ":" + head->GetSkinCode(tone))
        .With(CosmeticType::Body, body->itemId + ":" + body->GetSkinCode(tone));
}

MeshRenderer& AddBallModel(Node& parent, const std::string& ballIdAndSkin) {
    constexpr CosmeticType Slot = CosmeticType::Ball;
    const CosmeticProfile look = CosmeticProfile{}.With(Slot, ballIdAndSkin);
    // An unknown ball gives the default one, and WornSkin then gives the skin that goes with it.
    const CosmeticItemPtr ball = Wardrobe::Worn(look, Slot);
    const MaterialPtr material = CosmeticCharacterSettings::NewMaterial(Slot);
    ball->LoadCosmeticSkin(ball->SkinIndex(Wardrobe::WornSkin(look, Slot)), look, material);
    MeshRenderer& model = AddMesh(parent, "BallModel", ball->maleCosmeticMesh->cosmeticMeshList.front().mesh, material);
    // Seen square on, the panels look like a diagram.
    model.node().SetLocalEuler({20, 15, 12});
    return model;
}

CosmeticCharacterSettings& AddRig(Node& root) {
    root.AddChild("Geometry").AddChild("checkMesh");
    std::array<Node*, BoneCount> bones{};
    for (const BoneInfo& info : Skeleton()) {
        // The skeleton must list a parent before its children, because the parent's node is looked
        // up here.
        Node& parent = info.parent ? *bones[static_cast<std::size_t>(*info.parent)] : root;
        Node& bone = parent.AddChild(std::string{info.name});
        bone.SetLocalPosition(RestOffset(info.bone));
        bones[static_cast<std::size_t>(info.bone)] = &bone;
    }
    root.AddChild("Ball").AddChild("BallPoint");
    return root.Add<CosmeticCharacterSettings>();
}

} // namespace QovGameLogic
