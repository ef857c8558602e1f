/*
 * Makes the pictures of figures, and the signatures, that the game asks for by name or by look. A
 * picture of a look goes through Picture, which builds the figure, lets a Poser arrange it and
 * then aims the camera. The sprite sources turn the rest of a name into a star, a speaker or a
 * seed and hand the look to the same functions, while GroupFigure and RowFigure come back in
 * through the "StarGroups/" names. Names carry meaning here: PoseShownBy reads the clip out of a
 * full figure's name, so both must agree on its layout.
 */
#include "game/characters/pictures/figure_pictures.h"

#include "engine/paint/painter.h"
#include "engine/render/snapshot.h"
#include "game/characters/animation/figure_animation.h"
#include "game/characters/cosmetics/wardrobe.h"
#include "game/characters/face_expression.h"
#include "game/characters/figure.h"
#include "game/characters/motion/clip_library.h"
#include "game/characters/pictures/studio.h"
#include "game/characters/skeleton.h"

namespace QovGameLogic {
namespace {

constexpr const char* HeroPose = "Pose_Hero";

/// Gets the figure as built, and poses it.
using Poser = std::function<void(Node& figure)>;

void StandAtEase(Node& figure) {
    studio::LowerArms(figure, 68);
    figure.FindDescendant(BoneOf(Bone::Head).name)->SetLocalEuler({-2, 4, 4});
}

/// Stands the figure as a clip begins, with the clip's face and, where the clip has one, the look's ball.
Poser Stand(std::string clip, std::string ball) {
    // The poser outlives this call, so it owns its strings.
    return [clip = std::move(clip), ball = std::move(ball)](Node& figure) {
        PoseFigure(figure, clip, 0);
        FaceExpression::Show(figure, FaceExpression::OfClip(clip));
        const FigureClip* const found = FindFigureClip(clip);
        // An unknown clip gives null and a clip without a ball gives nothing, and in both cases no
        // model is added. The node is the one that FigureRig moves as the animated ball.
        if (found && found->BallAt(0)) AddBallModel(figure.FindChild("Ball")->Child(0), ball);
    };
}

/// `kind` tells apart the pictures of one look.
SpritePtr Picture(const std::string& kind, const CosmeticProfile& look, glm::ivec2 pixels, studio::Framing framing,
                  Poser pose) {
    // Size, framing and pose are not part of the name, so a picture that differs in one of them
    // needs a kind of its own. FullFigure puts the clip into its kind for this reason.
    return Snapshot(Format("{}/{}", kind, look.Export()), pixels, [=](Node& stage, Camera& camera) {
        pose(BuildFigure(stage, look));
        studio::Aim(camera, framing);
    });
}

// The closing slash matters: PoseShownBy takes what follows it, up to the next slash, as the clip.
constexpr std::string_view FullFigureKind = "FullFigure/";

SpritePtr FullFigure(const CosmeticProfile& look, const std::string& clip) {
    return Picture(Format("{}{}", FullFigureKind, clip), look, {512, 768},
                   {.centre = {0, 0.97f, 0}, .height = 2.1f, .yaw = -12}, Stand(clip, look.ballCosmeticId));
}

SpriteSource::Make OfStar(SpritePtr (*picture)(const CosmeticProfile&)) {
    return [picture](std::string_view name) {
        const std::optional<CosmeticProfile> look = StarLook(name);
        return look ? picture(*look) : nullptr;
    };
}

/// The lessons are taught by the coach and by three of the stars.
SpritePtr Speaker(std::string_view person) {
    static const std::map<std::string_view, const char*> stars{{"coach", "Coach"},
                                                               {"player", "Dravik"},
                                                               {"rival", "Velka"},
                                                               {"swipeplayer", "Hulmar"},
                                                               {"stallplayer", "Elsabri"}};
    // Must match exactly, unlike the star names in Signature, which ignore case. An unknown person
    // gives no picture.
    const auto star = stars.find(person);
    return star != stars.end() ? OfStar(LookHalfFigure)(star->second) : nullptr;
}

void DrawSignature(Painter& painter, Vec2 size, const std::string& name) {
    painter.Translate(size / 2.0f);
    painter.Rotate(-7);
    const TextStyle letters{.font = Font::Display, .size = 96};
    // Half the written width and a margin of 20, so the flourish grows with the name: letters 300
    // wide give a reach of 170.
    const float reach = MeasureText(name, letters).x / 2 + 20;
    painter.TextAt(name, {0, -22}, letters);
    std::vector<Vec2> flourish;
    // A step of 1/32 is exact in binary, so t lands on 1 and the line gets 33 points, the curve's
    // end included. A step such as 0.1 gathers rounding errors and could miss it.
    for (float t = 0; t <= 1; t += 1.0f / 32) {
        flourish.push_back(Vec2{
            CubicBezier({-reach, 62, 0}, {reach * 2.6f, 10, 0}, {reach * 0.6f, 50, 0}, {-reach * 0.3f, 80, 0}, t)});
    }
    painter.Polyline(flourish, 7, letters.color);
}

SpritePtr Signature(std::string_view star) {
    for (const std::string& name : StarNames()) {
        if (!EqualsIgnoreCase(name, star)) continue;
        // The sprite takes the spelling from StarNames, however the request was written. Only the
        // part after the last underscore is drawn.
        return Sprite::FromDrawing(name, {600, 240}, [written = Split(name, '_').back()](Painter& painter, Vec2 size) {
            DrawSignature(painter, size, written);
        });
    }
    return nullptr;
}

const SpriteSource portraits{"Actor_image/", OfStar(LookPortrait), StarNames};
const SpriteSource fullFigures{"StarRoadStars/", OfStar(LookFullFigure), StarNames};
/// "StarGroups/<clip>/<star>": a star in one of the poses of a group.
const SpriteSource groupFigures{"StarGroups/", [](std::string_view rest) -> SpritePtr {
                                    const std::vector<std::string> parts = Split(rest, '/');
                                    if (parts.size() != 2) return nullptr;
                                    const std::optional<CosmeticProfile> look = StarLook(parts[1]);
                                    // Only clips from GroupPoses are accepted, and the list's own
                                    // spelling is passed on, since the request may differ in case.
                                    const auto pose = std::find_if(
                                        GroupPoses().begin(), GroupPoses().end(),
                                        [&](const std::string& clip) { return EqualsIgnoreCase(clip, parts.front()); });
                                    return look && pose != GroupPoses().end() ? FullFigure(*look, *pose) : nullptr;
                                }};
const SpriteSource signatures{"Art/Signatures/", Signature, StarNames};
const SpriteSource coaches{"Art/Coach/newCoach_", OfStar(LookHalfFigure)};
const SpriteSource speakers{"Speakers/", Speaker};
const SpriteSource avatars{"Avatars/", [](std::string_view seed) { return LookAvatar(RandomLook(seed)); }};
const SpriteSource defaultAvatar{"UI/defaultAvatar", [](std::string_view) { return LookAvatar({}); }};

std::string PickItem(Random& random, CosmeticType kind, CosmeticGender gender) {
    const CosmeticItemPtr item = Wardrobe::Load(kind, random.Pick(Wardrobe::IdsForSale(kind, gender)));
    // The item's id and the code of one of its textures, joined by a colon. The texture is drawn
    // after the item, from that item's own pack.
    return item->itemId + ":" + random.Pick(item->texturePack).skinCode;
}

} // namespace

SpritePtr LookAvatar(const CosmeticProfile& look) {
    return Picture("Avatar", look, {192, 192}, {.centre = {0, 1.66f, 0}, .height = 0.62f}, StandAtEase);
}

SpritePtr LookPortrait(const CosmeticProfile& look) {
    return Picture("Portrait", look, {384, 384}, {.centre = {0, 1.605f, 0}, .height = 0.78f}, StandAtEase);
}

SpritePtr LookHalfFigure(const CosmeticProfile& look) {
    return Picture("HalfFigure", look, {640, 560}, {.centre = {0.03f, 1.48f, 0}, .height = 1.0f, .yaw = -12},
                   Stand(HeroPose, look.ballCosmeticId));
}

// These areas hold for the framing in LookHalfFigure and for HeroPose. A change to either means
// measuring again.
const std::vector<Area>& HalfFigureInk() {
    // Measured on the speakers' pictures: a ponytail or a crest reaches highest, the fist furthest left and the elbow
    // on the hip furthest right.
    static const std::vector<Area> ink{{0.30f, 0.04f, 0.48f, 0.42f}, {0.12f, 0.44f, 0.82f, 0.56f}};
    return ink;
}

SpritePtr LookFullFigure(const CosmeticProfile& look) {
    return FullFigure(look, HeroPose);
}

const std::vector<std::string>& GroupPoses() {
    static const std::vector<std::string> poses{
        HeroPose, "Pose_Victory", "Pose_KneeUp", "Pose_Wave", "Pose_BallUnderArm", "Pose_ThumbsIn", "Pose_Point"};
    return poses;
}

const std::vector<std::string>& RowPoses() {
    // Each of these must also be in GroupPoses, because RowFigure loads through "StarGroups/",
    // which finds no picture for other clips.
    static const std::vector<std::string> poses{HeroPose, "Pose_KneeUp", "Pose_BallUnderArm", "Pose_ThumbsIn",
                                                "Pose_Point"};
    return poses;
}

SpritePtr GroupFigure(std::string_view star, std::size_t place) {
    // Places beyond the list start over: with seven poses, place 9 gets index 2, "Pose_KneeUp".
    return Sprites::Load(Format("StarGroups/{}/{}", GroupPoses()[place % GroupPoses().size()], star));
}

SpritePtr RowFigure(std::string_view star, std::size_t row) {
    return Sprites::Load(Format("StarGroups/{}/{}", RowPoses()[row % RowPoses().size()], star));
}

std::string PoseShownBy(const Sprite& picture) {
    const std::string_view name = picture.Name();
    // Other kinds of picture give an empty string. "FullFigure/Pose_Wave/" followed by a look
    // gives "Pose_Wave".
    if (!name.starts_with(FullFigureKind)) return {};
    const std::string_view rest = name.substr(FullFigureKind.size());
    return std::string{rest.substr(0, rest.find('/'))};
}

CosmeticProfile RandomLook(std::string_view seed) {
    using enum CosmeticType;
    std::uint64_t hash = 0;
    // Overflow simply wraps, as the type is unsigned, and reading letters as unsigned keeps bytes
    // above 127 the same on every platform. "ab" gives 97 * 131 + 98 = 12805.
    for (const unsigned char letter : seed) hash = hash * 131 + letter;
    Random random{hash};

    // Everything below draws from this one generator, so the order of the draws is part of the
    // result. Adding, removing or moving one changes the looks that existing seeds give.
    const CosmeticGender gender = random.Chance(0.5) ? CosmeticGender::Male : CosmeticGender::Female;
    CosmeticProfile look{gender};
    for (const CosmeticType kind : {Hair, Eye, Head, Shirt, Pants, Socks, Shoes})
        look = look.With(kind, PickItem(random, kind, gender));
    for (const CosmeticType kind : {Hats, Glasses}) {
        // The item is drawn only when the chance succeeds, so wearing a hat also shifts the draws
        // for the glasses.
        if (random.Chance(0.2)) look = look.With(kind, PickItem(random, kind, gender));
    }
    // Has to follow the loop that picks the head, whose skin sets the tone.
    return WithSkinTone(look, look.GetCosmeticSkin(Head));
}

} // namespace QovGameLogic
