/*
 * Builds the duffel bag from code: its meshes, its painted cloths and its pictures. `Create`
 * assembles the pieces around meshes that all bags share, while each bag gets materials of its
 * own, so that one can change cloth or open without touching another. The meshes and `ClothColor`
 * agree on one mapping, with u running along the bag and v around it, so a change to the
 * measurements must keep both in step. `Picture` poses a temporary bag in front of a camera to
 * make a sprite.
 */
#include "game/economy/bags/bag_model.h"

#include "engine/render/shapes.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/snapshot.h"

namespace QovGameLogic {
namespace {

constexpr float HalfLength = 0.64f, Radius = 0.34f;
constexpr float StrapX = 0.3f, StrapHalfWidth = 0.05f;
constexpr float OutlineWidth = 0.022f;
constexpr Color Ink = Color::Hex(0x160E3A), Badge = Color::Hex(0x2A1B6B), Glow = Color::Hex(0xFFEE8A);

struct Cloth {
    const char* bagId;
    Color body, trim;
};
// The duffels come in three colours; the special bags share the violet and wear a sun trim in place of its volt.
constexpr Color Violet = Color::Hex(0xB45CFF);
constexpr Cloth Cloths[] = {{"bronze", Color::Hex(0x2EC5FF), Color::White()},
                            {"silver", Color::Hex(0xFFA62B), Color::Hex(0xFFF3C9)},
                            {"gold", Violet, Color::Hex(0xD4FF3A)},
                            {"special", Violet, Color::Hex(0xFFC531)}};

/// A point of the body. `around` is in turns: 0 underneath, 0.25 the front, 0.5 the top.
Vec3 OnBody(float x, float around, float radius) {
    // The axis lies at height `Radius` whatever the `radius`, so the full girth touches the ground
    // at 0 while narrower rings hang clear of it. At 0.25 the cosine is 0 and the sine 1, which
    // gives y = 0.34 and z = -`radius`, the front.
    return {x, Radius - std::cos(around * 2 * Pi) * radius, -std::sin(around * 2 * Pi) * radius};
}

float UFor(float x) {
    return 0.5f + x / (2 * HalfLength);
}

bool InStar(Vec2 at, float radius) {
    // Folds the angle from straight up into one half of a star's arm, 0 to 36 degrees. At 0 the
    // factor is 1, so a tip reaches the full radius; at 36 it is about 2.1, so a notch lies at
    // about 0.48 of it.
    const float angle = std::abs(std::remainder(std::atan2(at.x, at.y), 2 * Pi / 5));
    return glm::length(at) * (std::cos(angle) + 2.2f * std::sin(angle)) < radius;
}

Color ClothColor(const Cloth& cloth, Vec2 uv) {
    // Distances are measured in the bag's own units, not in uv, which keeps the badge round. The
    // first match wins: the ends come before the straps, and the ink of the zip cuts across them.
    constexpr float Girth = 2 * Pi * Radius;
    const float x = (uv.x - 0.5f) * 2 * HalfLength, fromMiddle = std::abs(x);
    const Vec2 onFront{x, (uv.y - 0.26f) * Girth};
    const float fromTop = std::abs(uv.y - 0.5f) * Girth;
    if (fromMiddle > 0.622f) return Lerp(cloth.body, Color::White(), 0.2f);
    if (fromMiddle > 0.55f) return cloth.body * Color{0.82f, 0.76f, 0.92f, 1};
    if (fromMiddle > 0.52f || fromTop < 0.02f) return Ink;
    if (glm::length(onFront) < 0.19f) return InStar(onFront, 0.15f) ? cloth.trim : Badge;
    return std::abs(fromMiddle - StrapX) < StrapHalfWidth ? cloth.trim : cloth.body;
}

MeshPtr BuildBody() {
    // From the middle outwards: how far along, and the share of the radius there.
    constexpr Vec2 Profile[] = {{0, 1},          {0.2f, 0.995f},  {0.4f, 0.975f}, {0.52f, 0.95f}, {0.57f, 0.91f},
                                {0.605f, 0.82f}, {0.622f, 0.68f}, {0.635f, 0.4f}, {HalfLength, 0}};
    constexpr int Last = std::size(Profile) - 1;
    Mesh body = Shapes::Surface(2 * Last, 32, [&](Vec2 uv) {
        // Turns u into a signed ring number from -8 to 8. For u = 0.25 it is 4 - 8 = -4, which
        // mirrors `Profile[4]` to x = -0.57.
        const int step = static_cast<int>(std::lround(uv.x * 2 * Last)) - Last;
        const Vec2 ring = Profile[std::abs(step)];
        // The last column reuses the angle of the first, so that rounding can't leave a crack
        // along the seam.
        return OnBody(step < 0 ? -ring.x : ring.x, uv.y < 1 ? uv.y : 0, ring.y * Radius);
    });
    // The rings are unevenly spaced, so u must come from the real x or the pattern would be
    // stretched. The first ring left of the middle, at x = -0.2, gets 0.34, where even steps would
    // give 0.44.
    for (Vertex& vertex : body.vertices) vertex.uv.x = UFor(vertex.position.x);
    return Share(std::move(body));
}

/// An arch over the line where it is sewn on, which is its hinge.
MeshPtr BuildHandle() {
    std::vector<Shapes::TubePoint> arch;
    // One step beyond each end of the half circle takes the tube about 0.07 below the hinge line,
    // so its open ends sink into the body.
    for (int i = -1; i <= 15; ++i) {
        const float angle = Pi * i / 14;
        arch.push_back({{std::cos(angle) * StrapX, std::sin(angle) * 0.33f, 0}, 0.04f});
    }
    Mesh handle = Shapes::Tube(arch);
    // Every vertex samples one point on a strap, so the handles wear the trim colour while sharing
    // the body's material.
    for (Vertex& vertex : handle.vertices) vertex.uv = {UFor(StrapX), 0.25f};
    return Share(std::move(handle));
}

/// A patch of light that lies on the zip. Its blend shape spreads it open.
MeshPtr BuildMouth() {
    const auto patch = [](float halfTurns, float halfLength, float lift) {
        return Shapes::Surface(20, 8, [=](Vec2 uv) {
            const float along = -std::cos(uv.x * Pi);
            // The sine narrows the patch to a point at both ends, like an eye. The radius below
            // shrinks towards them to follow the body's taper.
            const float spread = halfTurns * std::sin(uv.x * Pi) * (uv.y * 2 - 1);
            return OnBody(along * halfLength, 0.5f + spread, Radius * (1 - 0.045f * along * along) + lift);
        });
    };
    const auto mouth = [&](float halfTurns) {
        // The ink is wider, longer and lower than the light, so it shows as a rim around it.
        Mesh lips = patch(halfTurns + 0.01f, 0.53f, 0.004f).Paint(Ink);
        return lips.Append(patch(halfTurns, 0.5f, 0.009f).Paint([](Vec3 at) {
            return Lerp(Color::White(), Glow, std::abs(at.x) * 3);
        }));
    };
    Mesh shut = mouth(0.001f);
    const Mesh wide = mouth(0.105f);
    shut.blendShapes.push_back({"Open"});
    // Both shapes come from the same grids, so their vertices match by index and the difference is
    // the way each one travels.
    for (std::size_t i = 0; i < shut.vertices.size(); ++i) {
        shut.blendShapes[0].offsets.push_back(wide.vertices[i].position - shut.vertices[i].position);
    }
    return Share(std::move(shut));
}

MeshPtr BuildBeam() {
    // The foot is 0.06 below the top of the body, so no gap shows; the light fades from 0.6 there
    // to nothing at the upper edge.
    constexpr float Foot = 2 * Radius - 0.06f, Height = 1.7f;
    Mesh beam =
        Shapes::Fan({{-0.46f, Foot, 0}, {-1.05f, Foot + Height, 0}, {1.05f, Foot + Height, 0}, {0.46f, Foot, 0}});
    return Share(beam.Paint([](Vec3 at) { return Glow.WithAlpha(0.6f * (1 - (at.y - Foot) / Height)); }));
}

SkinnedMeshRenderer& AddPiece(Node& parent, std::string name, MeshPtr mesh, MaterialPtr material) {
    auto& piece = parent.AddChild(std::move(name)).Add<SkinnedMeshRenderer>();
    piece.mesh = std::move(mesh);
    piece.material = std::move(material);
    return piece;
}

const SpriteSource pictures{"Bags/", [](std::string_view rest) {
                                // Without a slash `find` gives `npos`, and `substr` keeps the
                                // whole name.
                                return BagModel::Picture(rest.substr(0, rest.find('/')), rest.ends_with("/open"));
                            }};

} // namespace

BagModel& BagModel::Create(Node& parent, std::string_view bagId) {
    static const MeshPtr body = BuildBody(), handle = BuildHandle(), mouth = BuildMouth(), beam = BuildBeam();
    Node& node = parent.AddChild("Bag");
    auto& bag = node.Add<BagModel>();
    const MaterialPtr cloth = Material::Create(Shaders::Toon);
    cloth->SetFloat("_Outline", OutlineWidth);
    cloth->SetFloat("_RimIntensity", 0.5f);

    bag.smrs = {AddPiece(node, "Body", body, cloth), AddPiece(node, "FrontHandle", handle, cloth),
                AddPiece(node, "BackHandle", handle, cloth)};
    bag.m_frontHandle = bag.smrs[1]->node();
    bag.m_backHandle = bag.smrs[2]->node();
    bag.m_mouth = AddPiece(node, "Mouth", mouth, Material::Create(Shaders::Unlit));
    bag.beam = AddMesh(node, "Beam", beam, Material::Create(Shaders::Blended));
    // These two need the pieces above: `SetBag` reaches the shared material through `smrs`, and
    // `SetOpen` moves the handles, the mouth and the beam.
    bag.SetBag(bagId);
    bag.SetOpen(0);
    return bag;
}

const std::vector<TexturePtr>& BagModel::Textures() {
    static const std::vector<TexturePtr> textures = [] {
        std::vector<TexturePtr> made;
        for (const Cloth& cloth : Cloths) {
            // Made in the order of `Cloths`, which is what lets `ClothOf` serve as the index.
            made.push_back(Texture::Generate({.width = 512, .height = 832, .name = cloth.bagId},
                                             [&cloth](Vec2 uv) { return ClothColor(cloth, uv); }));
        }
        return made;
    }();
    return textures;
}

int BagModel::ClothOf(std::string_view bagId) {
    int index = 0;
    while (index + 1 < std::ssize(Cloths) && Cloths[index].bagId != bagId) ++index;
    // An unknown id runs on to the last entry, so the special cloth must stay last.
    return index;
}

SpritePtr BagModel::Picture(std::string_view bagId, bool open) {
    const std::string cloth = Cloths[ClothOf(bagId)].bagId;
    // Named after the cloth, not the id asked for, so unknown bags go under the special bag's
    // name.
    return Snapshot("Bags/" + cloth + (open ? "/Open" : ""), {512, 440}, [=](Node& root, Camera& camera) {
        BagModel& bag = Create(root, cloth);
        bag.SetOpen(open ? 1 : 0);
        bag.beam->SetEnabled(false);
        bag.node().SetLocalEuler({0, 22, 0});
        camera.orthographic = true;
        camera.orthographicSize = 0.63f;
        camera.Aim({0, open ? 1.9f : 1.25f, -3}, {0, 0.47f, 0});
    });
}

void BagModel::SetBag(std::string_view bagId) {
    smrs.front()->material->SetTexture("_Texture", Textures()[ClothOf(bagId)]);
}

void BagModel::SetOpen(float openness) {
    const float open = Clamp01(openness);
    // Wide open, the mouth reaches from about 0.39 to 0.61 turns. Both handles end behind that, at
    // 0.63 and 0.68, so neither lies across the light.
    m_frontHandle->SetLocalPosition(OnBody(0, Lerp(0.42f, 0.63f, open), Radius));
    m_frontHandle->SetLocalEuler({Lerp(8.0f, 20.0f, open), 0, 0});
    m_backHandle->SetLocalPosition(OnBody(0, Lerp(0.58f, 0.68f, open), Radius));
    m_backHandle->SetLocalEuler({Lerp(-8.0f, 75.0f, open), 0, 0});
    // Even at weight 0 the patch has some width, so a shut bag hides it.
    m_mouth->SetEnabled(open > 0);
    m_mouth->SetBlendShapeWeight(0, open * 100);
    // Only the alpha changes, so a beam that its owner has disabled stays off.
    beam->material->SetColor(Color::White().WithAlpha(open));
}

} // namespace QovGameLogic
