/*
 * Renders shop items as sprites and paints the small discs that stand for their skins. A path
 * below "CosmeticSkins/" is taken apart by `FromPath` and ends in `ItemPicture`, which settles the
 * item and the skin code and hands `Snapshot` a closure. When the picture is drawn, the closure
 * runs `Display`, which aims the camera and builds a ball, a cheering figure or a dressed figure
 * whose unwanted pieces are switched off. Swatches need no scene and are drawn with the painter.
 */
#include "engine/paint/painter.h"
#include "engine/render/snapshot.h"
#include "game/characters/animation/figure_animation.h"
#include "game/characters/cosmetics/wardrobe.h"
#include "game/characters/face_expression.h"
#include "game/characters/figure.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/characters/pictures/studio.h"
#include "game/kit/theme.h"

namespace QovGameLogic {
namespace {

using enum CosmeticType;

// Centres and heights are metres on a figure at rest that stands at height 0. Fields left out keep
// the defaults of `Framing`, so a ball is framed around the origin, from 16 degrees to the side.
studio::Framing FramingOf(CosmeticType kind) {
    switch (kind) {
        case Ball: return {.height = 0.27f};
        case Shirt: return {.centre = {0, 1.17f, 0}, .height = 0.84f, .yaw = 12};
        case Pants: return {.centre = {0, 0.56f, 0}, .height = 1.0f};
        // Shows heights from -0.075 to 0.485, which leaves room above knee socks that end at
        // 0.415.
        case Socks: return {.centre = {0, 0.205f, 0.05f}, .height = 0.56f, .yaw = 40, .pitch = 10};
        case Shoes: return {.centre = {0, 0.15f, 0.06f}, .height = 0.52f, .yaw = 50, .pitch = 16};
        case Celebration: return {.centre = {0, 1.15f, 0}, .height = 2.35f};
        case Eye:
        case Glasses: return {.centre = {0, 1.63f, 0}, .height = 0.5f};
        default: return {.centre = {0, 1.67f, 0}, .height = 0.72f};
    }
}

/// The slots that are seen with an item. Clothes are shown empty, and things for the head on a head.
std::vector<CosmeticType> CompanyOf(CosmeticType kind) {
    // The bare body has no feet, so socks need shoes to end in.
    if (kind == Socks) return {Socks, Shoes};
    if (kind == Shirt || kind == Pants || kind == Shoes) return {kind};
    return {kind, Head, Eye, Hair};
}

// The slot is read from a piece's node name, from the part before the first '-', so whatever names
// the pieces has to begin with the slot.
void HideAllBut(Node& figure, const std::vector<CosmeticType>& slots) {
    for (MeshRenderer* piece : figure.GetAllInChildren<MeshRenderer>()) {
        const CosmeticType slot = CosmeticItemSO::StringToCT(Split(piece->node().name, '-').front());
        piece->SetEnabled(std::ranges::count(slots, slot) > 0);
    }
}

/// Frames shorts, which end well above the ankles.
studio::Framing FitToLength(const CosmeticItemSO& item, studio::Framing framing) {
    float bottom = 1;
    for (const Vertex& vertex : item.maleCosmeticMesh->cosmeticMeshList.front().mesh->vertices) {
        bottom = std::min(bottom, vertex.position.y);
    }
    // The top edge stays and the bottom one moves up. With the top at 1.06 and the lowest vertex
    // at 0.64, the height becomes 0.51 and the centre 0.805, so the picture starts 0.09 below the
    // hem.
    const float top = framing.centre.y + framing.height / 2;
    framing.height = top - bottom + 0.09f;
    framing.centre.y = top - framing.height / 2;
    return framing;
}

void Display(const CosmeticItemSO& item, const std::string& idAndSkin, Node& stage, Camera& camera) {
    const studio::Framing framing = FramingOf(item.type);
    studio::Aim(camera, item.type == Pants ? FitToLength(item, framing) : framing);
    if (item.type == Ball) {
        AddBallModel(stage, idAndSkin);
        return;
    }
    // An item that is not marked female is shown on the male build.
    const CosmeticProfile model{item.gender == CosmeticGender::Female ? item.gender : CosmeticGender::Male};
    if (item.type == Celebration) {
        Node& figure = BuildFigure(stage, model);
        FaceExpression::Show(figure, Expression::Cheer);
        return PoseFigure(figure, item.animation, 0.9f);
    }

    Node& figure = BuildFigure(stage, model.With(Hair, "Buzz:V").With(Shoes, "Boots:a").With(item.type, idAndSkin));
    studio::LowerArms(figure, 66);
    if (item.type == Pants) studio::SpreadLegs(figure, 9);
    HideAllBut(figure, CompanyOf(item.type));
}

/// `rest` is "<id>/<id>_<skin>".
SpritePtr FromPath(std::string_view rest) {
    // "Cap/Cap_a" gives the item "Cap" and the skin "a". A path with more or fewer parts, or whose
    // second part doesn't repeat the item, gives null.
    const std::vector<std::string> parts = Split(rest, '/');
    const std::string stem = parts.front() + "_";
    if (parts.size() != 2 || !parts.back().starts_with(stem)) return nullptr;
    return ItemPicture(parts.front(), parts.back().substr(stem.size()));
}

const SpriteSource skins{"CosmeticSkins/", FromPath};

} // namespace

SpritePtr ItemPicture(std::string_view itemId, std::string_view skinCode) {
    const CosmeticItemPtr item = Wardrobe::Find(itemId);
    if (!item) return nullptr;
    // Picture paths lose their case, so no item has two codes that differ by case alone.
    const auto skin = std::ranges::find_if(
        item->texturePack, [&](const TexturePack& each) { return EqualsIgnoreCase(each.skinCode, skinCode); });
    // The code is spelled as the item spells it, so requests that differ in case share one picture
    // name. An unknown code becomes the first skin's.
    const std::string idAndSkin =
        item->itemId + ":" + (skin != item->texturePack.end() ? skin->skinCode : item->GetSkinCode(0));
    // Drawing happens after this function has returned, so the closure holds copies.
    return Snapshot("Item/" + idAndSkin, {384, 384},
                    [item, idAndSkin](Node& stage, Camera& camera) { Display(*item, idAndSkin, stage, camera); });
}

SpritePtr SkinSwatch(const TexturePack& skin) {
    return Sprite::FromDrawing(skin.skinName, {96, 96},
                               [main = skin.mainColor, trim = skin.trimColor](Painter& painter, Vec2 size) {
                                   const Vec2 centre = size / 2.0f;
                                   painter.Circle(centre, 46, {.fill = kit::Ink});
                                   painter.Circle(centre, 40, {.fill = main});
                                   // Fourteen points on the rim, from 70 to 200 degrees; the
                                   // straight line that closes them cuts a segment off the disc.
                                   std::vector<Vec2> corner;
                                   for (float degrees = 70; degrees <= 200; degrees += 10)
                                       corner.push_back(Painter::Polar(centre, 40, degrees));
                                   painter.Polygon(corner, {.fill = trim});
                               });
}

} // namespace QovGameLogic
