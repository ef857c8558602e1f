/*
 * Builds lists of captioned pictures of figures, faces, clothes and stored art, and registers a
 * sheet for each list. Pictures come from three places: sprites loaded by path, the game's own
 * picture functions, and snapshots posed and framed here. Seen takes the snapshots of dressed
 * figures, and Worn calls it for each item, body and side. The order of the nested loops decides
 * which pictures stand next to each other in the grid.
 */
#include "game/prelude.h"

#include "devtools/sheets/contact_sheet.h"
#include "engine/render/snapshot.h"
#include "game/characters/animation/figure_animation.h"
#include "game/characters/cosmetics/wardrobe.h"
#include "game/characters/face_expression.h"
#include "game/characters/figure.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/characters/pictures/studio.h"

// Contact sheets of the figure and its wardrobe, to be looked over after a change to either.
namespace QovGameLogic::sheets {
namespace {

using enum CosmeticType;

// The star's name serves as both the caption and the file name inside the folder, so each star
// needs a picture there.
std::vector<Cell> Stars(std::string_view folder) {
    std::vector<Cell> cells;
    for (const std::string& name : StarNames()) cells.push_back({name, Sprites::Load(Format("{}/{}", folder, name))});
    return cells;
}

/// Each star of a few in each pose of a group, a group to a row.
std::vector<Cell> Groups() {
    std::vector<Cell> cells;
    for (const char* star : {"Dravik", "Velka", "Elsabri", "Kesselo"}) {
        // The poses run in the inner loop, so a star keeps to one row while the sheet has as many
        // columns as there are poses.
        for (std::size_t place = 0; place < GroupPoses().size(); ++place)
            cells.push_back({GroupPoses()[place], GroupFigure(star, place)});
    }
    return cells;
}

Cell Seen(std::string caption, const CosmeticProfile& look, studio::Framing framing, glm::ivec2 pixels) {
    // The name is made of the look, the height and the yaw, but not the centre or the pixel size.
    // Framings of one look therefore have to differ in height or yaw: the clothes and the
    // close-ups share height 2.1 but no yaw.
    const std::string name = Format("Sheet/{}/{}/{}", look.Export(), framing.height, framing.yaw);
    // Captures by value, so the picture function has its own copies of the look and the framing
    // and doesn't depend on the caller's variables.
    return {std::move(caption), Snapshot(name, pixels, [=](Node& stage, Camera& camera) {
                PoseFigure(BuildFigure(stage, look), "Pose_Hero", 0);
                studio::Aim(camera, framing);
            })};
}

/// Each item of the kinds on both bodies, from the front and from behind.
std::vector<Cell> Worn(std::initializer_list<CosmeticType> kinds, studio::Framing framing, glm::ivec2 pixels) {
    std::vector<Cell> cells;
    for (const CosmeticType kind : kinds) {
        for (const CosmeticItemPtr& item : Wardrobe::LoadAll(kind)) {
            for (const CosmeticGender gender : {CosmeticGender::Male, CosmeticGender::Female}) {
                // Starts from the plain profile of the body and sets this one item in its first
                // skin, written as the item, a colon and the skin code, like "Cap:d" below.
                const CosmeticProfile look =
                    CosmeticProfile{gender}.With(kind, item->itemId + ":" + item->GetSkinCode(0));
                for (const float yaw : {25.0f, -125.0f}) {
                    // The framing is a parameter taken by value, so changing its yaw here doesn't
                    // reach the caller. Each item gives four cells: male at 25 and -125 degrees,
                    // then female at the same two.
                    framing.yaw = yaw;
                    cells.push_back(Seen(item->itemId, look, framing, pixels));
                }
            }
        }
    }
    return cells;
}

std::vector<Cell> Heads(std::initializer_list<CosmeticType> kinds) {
    // The yaw is left out because Worn sets it for each picture.
    return Worn(kinds, {.centre = {0, 1.66f, 0}, .height = 0.76f}, {320, 320});
}

std::vector<Cell> HairUnderHats() {
    std::vector<Cell> cells;
    for (const std::string& hair : Wardrobe::Ids(Hair)) {
        for (const char* hat : {"Cap:d", "Snapback:b", "BucketHat:a", "Headphones:a"}) {
            // Every hair is worn in skin code g, so each one has to offer it. The caption names
            // just the hair; its four cells follow the order of the hats above.
            const CosmeticProfile look = CosmeticProfile{}.With(Hair, hair + ":g").With(Hats, hat);
            cells.push_back(Seen(hair, look, {.centre = {0, 1.66f, 0}, .height = 0.7f, .yaw = 40}, {256, 256}));
        }
    }
    return cells;
}

std::vector<Cell> Clothes() {
    // Four views to an item and eight columns on the sheet put two items on each row.
    return Worn({Shirt, Pants, Socks, Shoes}, {.centre = {0, 0.97f, 0}, .height = 2.1f}, {256, 448});
}

std::vector<Cell> CloseUps() {
    std::vector<Cell> cells;
    for (const CosmeticGender gender : {CosmeticGender::Male, CosmeticGender::Female}) {
        for (const float yaw : {-12.0f, 50.0f}) {
            // The look is a bare profile of each body, with no item set.
            cells.push_back(Seen(EnumName(gender), CosmeticProfile{gender}, {{0, 0.97f, 0}, 2.1f, yaw}, {720, 1280}));
        }
    }
    return cells;
}

std::vector<Cell> Faces() {
    std::vector<Cell> cells;
    for (const char* star : {"Hulmar", "Velka", "Kesselo", "Soverin"}) {
        for (const char* clip : {"Pose_Hero", "Pose_Cheer", "Regret_Error"}) {
            cells.push_back(
                {clip, Snapshot(Format("Sheet/{}/{}", star, clip), {448, 576}, [=](Node& stage, Camera& camera) {
                     // The look is dereferenced at once, so each star listed above must have one.
                     Node& figure = BuildFigure(stage, *StarLook(star));
                     PoseFigure(figure, clip, 0);
                     // The expression is derived from the clip, so that the face matches the pose.
                     // The caption gives just the clip; the star is told by its row.
                     FaceExpression::Show(figure, FaceExpression::OfClip(clip));
                     studio::Aim(camera, {.centre = {0, 1.5f, 0}, .height = 1});
                 })});
        }
    }
    return cells;
}

std::vector<Cell> Skins() {
    std::vector<Cell> cells;
    // Takes in Ball and Celebration, which none of the worn sheets ask for, and leaves out
    // BodyCosmetic, which is on the headwear sheet.
    for (const CosmeticType kind : {Hair, Ball, Shirt, Pants, Socks, Shoes, Hats, Glasses, Celebration}) {
        for (const CosmeticItemPtr& item : Wardrobe::LoadAll(kind)) {
            for (const TexturePack& skin : item->texturePack) {
                // Shows each skin, where the worn sheets show just the first. The caption has the
                // same form as the code that a profile takes.
                cells.push_back({item->itemId + ":" + skin.skinCode, ItemPicture(item->itemId, skin.skinCode)});
            }
        }
    }
    return cells;
}

std::vector<Cell> OtherPictures() {
    std::vector<Cell> cells;
    for (const char* path :
         {"Speakers/Coach", "Speakers/Player", "Speakers/Rival", "Speakers/SwipePlayer", "Speakers/StallPlayer",
          "Art/Signatures/Dravik", "UI/defaultAvatar", "Avatars/1", "Avatars/2", "Avatars/3", "Avatars/4"}) {
        cells.push_back({path, Sprites::Load(path)});
    }
    // The shirt has to exist and have at least one skin, as front() on an empty list is undefined.
    cells.push_back({"Swatch", SkinSwatch(Wardrobe::Load(Shirt, "TShirt_Colors")->texturePack.front())});
    return cells;
}

// The column count goes with the inner loop of its list: 2 for the two yaws of the close-ups, 3
// for the three clips of the faces. Adding a yaw or a clip there means changing the number here,
// or the rows no longer line up.
const SceneRegistration sheets[]{Sheet("SheetFigure", 2, CloseUps),
                                 Sheet("SheetFaces", 3, Faces),
                                 Sheet("SheetStars", 7, [] { return Stars("StarRoadStars"); }),
                                 Sheet("SheetGroups", 7, Groups),
                                 Sheet("SheetPortraits", 5, [] { return Stars("Actor_image"); }),
                                 Sheet("SheetHair", 6, [] { return Heads({Hair}); }),
                                 Sheet("SheetHeadwear", 6,
                                       [] {
                                           return Heads({Hats, Glasses, BodyCosmetic});
                                       }),
                                 Sheet("SheetHairUnderHats", 6, HairUnderHats),
                                 Sheet("SheetClothes", 8, Clothes),
                                 Sheet("SheetSkins", 11, Skins),
                                 Sheet("SheetPictures", 3, OtherPictures)};

} // namespace
} // namespace QovGameLogic::sheets
