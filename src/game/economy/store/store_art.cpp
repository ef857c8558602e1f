/*
 * Builds the pictures of the store's goods, largely as drawings made of shapes in fixed
 * coordinates. Coins and Gems share DrawHeap and differ in their table of pieces and in the emblem
 * that is drawn for each. The banner's pictures are looked up by name through BannerPicture, which
 * reuses NoAds. Shapes are painted in order, so moving a line changes what covers what.
 */
#include "game/economy/store/store_art.h"

#include "engine/paint/painter.h"
#include "engine/paint/sprite.h"
#include "game/characters/cosmetics/wardrobe.h"
#include "game/characters/figure.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/kit/kit.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {

namespace StoreArt {
namespace {

/// Where one piece of a heap lies, and its radius. Later ones lie in front.
using Heap = std::vector<Vec3>;
using Emblem = void (*)(Painter&, Vec2, float);

constexpr Vec2 HeapSize{280, 200};
// Each entry is x, y and radius within HeapSize. The largest piece comes last, to stand in front:
// the middle heap ends with radius 70 over two of 48.
const Heap GemHeaps[] = {{{140, 104, 70}},
                         {{72, 116, 48}, {208, 116, 48}, {140, 104, 70}},
                         {{100, 58, 40}, {180, 58, 40}, {54, 124, 48}, {226, 124, 48}, {140, 110, 80}}};
const Heap CoinHeaps[] = {{{168, 88, 50}, {118, 114, 56}},
                          {{140, 68, 46}, {80, 116, 46}, {200, 116, 46}, {140, 130, 56}},
                          {{140, 48, 40},
                           {94, 80, 42},
                           {186, 80, 42},
                           {50, 132, 42},
                           {230, 132, 42},
                           {100, 142, 46},
                           {180, 142, 46},
                           {140, 122, 58}}};

SpritePtr DrawHeap(std::string name, const Heap& heap, Emblem emblem) {
    // The heap is captured by reference, so it must outlive the sprite's drawing; the tables above
    // last as long as the program.
    return Sprite::FromDrawing(std::move(name), HeapSize, [&heap, emblem](Painter& painter, Vec2) {
        for (const Vec3& piece : heap) emblem(painter, Vec2{piece}, piece.z);
        kit::art::Spark(painter, {226, 36}, 18);
    });
}

// The two overlap, and the coin is painted second to lie over the gem.
void DrawCurrencies(Painter& painter, Vec2) {
    kit::art::Gem(painter, {128, 74}, 60);
    kit::art::Coin(painter, {76, 124}, 62);
}

// The coordinates are for the 260 by 230 canvas that Chest sets, centred on x = 130.
void DrawChest(Painter& painter, bool open) {
    const Fill wood{Color::Hex(0xB45CFF), Color::Hex(0x6638EE)}, gold{Color::Hex(0xFFE05C), Color::Hex(0xFFA51F)};
    painter.Ellipse({130, 212}, {118, 14}, {.fill = kit::Gloom.WithAlpha(0.5f), .blur = 6});
    // The open lid ends at y = 14 + 104 = 118 and the body starts at 120; the gold rim, from 112
    // to 136, is painted later and hides the join.
    const Area lid = open ? Area{28, 14, 204, 104} : Area{16, 52, 228, 90};
    painter.Box(lid, kit::Inked(open ? Fill{kit::Night, kit::Violet} : wood, 38));
    if (open) {
        painter.Glow({130, 110}, 120, kit::Sun.WithAlpha(0.9f));
    } else {
        painter.Box({84, 64, 92, 16}, {.fill = kit::White.WithAlpha(0.3f), .radius = 8});
        for (const float x : {46.0f, 186.0f}) painter.Box({x, 50, 28, 76}, kit::Inked(gold, 8));
    }
    painter.Box({22, 120, 216, 90}, kit::Inked(wood, 16));
    for (const float x : {46.0f, 186.0f}) painter.Box({x, 120, 28, 92}, kit::Inked(gold, 8));
    painter.Box({12, 112, 236, 24}, kit::Inked(gold, 10));
    painter.Box({104, 104, 52, 62}, kit::Inked(gold, 14));
    painter.Circle({130, 130}, 8, {.fill = kit::Ink});
    painter.Line({130, 132}, {130, 148}, 7, kit::Ink);
}

// Gives null for a name that it does not know.
SpritePtr BannerPicture(std::string_view name) {
    if (name == "no_ads") return NoAds();
    if (name == "cards") return kit::CardBackSprite();
    if (name == "currencies") return Sprite::FromDrawing("currencies", {200, 200}, DrawCurrencies);
    return name == "gift" ? Sprites::Emoji("🎁") : nullptr;
}

const SpriteSource bannerPictures{"CosmeticSkins/dinamic_banner/", BannerPicture};

} // namespace

SpritePtr Coins(int size) {
    // A size out of range takes the nearest heap: 5 draws the third, and -1 the first.
    return DrawHeap("coins", CoinHeaps[std::clamp(size, 0, 2)], kit::art::Coin);
}

SpritePtr Gems(int size) {
    return DrawHeap("gems", GemHeaps[std::clamp(size, 0, 2)], kit::art::Gem);
}

SpritePtr NoAds() {
    return Sprite::FromDrawing("no_ads", {200, 200}, [](Painter& painter, Vec2 size) {
        const Vec2 centre = size / 2.0f;
        painter.Circle(centre, 92, kit::Inked(kit::Paper, 0));
        // The advert's own sign rather than a word, which would stay in one language.
        painter.Icon("video", centre, 104, kit::Ink);
        painter.Ring(centre, 80, 18, kit::Pink);
        // The angles 45 and 225 are opposite, so the bar runs through the centre. It comes after
        // the icon, to strike it out.
        painter.Line(Painter::Polar(centre, 78, 45), Painter::Polar(centre, 78, 225), 14, kit::Pink);
    });
}

SpritePtr Chest(bool open) {
    return Sprite::FromDrawing("chest", {260, 230}, [open](Painter& painter, Vec2) { DrawChest(painter, open); });
}

SpritePtr Supporter() {
    // Without a look for this star, the uniform goes on a default profile.
    CosmeticProfile look = StarLook("Varsko").value_or(CosmeticProfile{});
    for (const auto& [itemId, skin] : protocol::SupporterPack::Uniform) {
        // With returns the changed look, so each piece builds on the ones before it.
        look = look.With(Wardrobe::Find(itemId)->type, Format("{0}:{1}", itemId, skin));
    }
    return LookHalfFigure(look);
}

} // namespace StoreArt

} // namespace QovGameLogic
