/*
 * Checks the triangles and batches that the painter records, and then how sprites are looked up by
 * name. Several tests compare covered area instead of single vertices, so they hold however a
 * shape is cut into triangles.
 */
#include "engine/paint/painter.h"

#include <gtest/gtest.h>

#include "base/log.h"
#include "engine/paint/sprite.h"
#include "engine/render/texture.h"

namespace nd {
namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

/// The area that the list covers, each triangle weighed by its mean opacity.
float InkedArea(const DrawList& list) {
    float area = 0;
    for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
        const auto corner = [&](int n) { return list.Vertices()[list.Indices()[i + n]]; };
        const Vec2 a = corner(1).position - corner(0).position, b = corner(2).position - corner(0).position;
        // Half the cross product is the triangle's area, made positive so that winding and
        // mirroring do not matter. An opaque triangle with legs of 10 adds 50, and one fading out
        // towards an edge adds only a part.
        area += std::abs(a.x * b.y - a.y * b.x) / 2 * (corner(0).color.a + corner(1).color.a + corner(2).color.a) / 3;
    }
    return area;
}

TEST(Painter, ClipsNestFollowTheTransformAndEndWithRestore) {
    Painter painter;
    painter.Save();
    painter.Rotate(30);
    painter.Scale(Vec2{-2, 1});
    painter.Clip({0, 0, 100, 100});
    painter.Clip({50, 50, 100, 100});
    EXPECT_FALSE(painter.Sees({0, 0, 40, 40}));
    painter.Box({-500, -500, 1000, 1000}, {.fill = Red});
    // The two clips share the square from 50 to 100, which is 50 by 50. Scaling by -2 doubles its
    // area to 5000, while the turn and the mirroring leave it unchanged.
    EXPECT_NEAR(InkedArea(painter.List()), 2 * 50 * 50, 1);

    painter.Restore();
    // Restoring must undo the transform as well as both clips, so this box adds its plain 10 by
    // 10.
    painter.Box({0, 0, 10, 10}, {.fill = Red});
    EXPECT_NEAR(InkedArea(painter.List()), 2 * 50 * 50 + 100, 1);
}

TEST(Painter, FillsAConcaveOutlineOnceInEitherWinding) {
    // A square of 300 with a notch of 200 by 100 cut into its right side: 90,000 less 20,000
    // leaves 70,000. Filling across the notch would give the full square.
    std::vector<Vec2> hook{{0, 0}, {300, 0}, {300, 100}, {100, 100}, {100, 200}, {300, 200}, {300, 300}, {0, 300}};
    for (int pass = 0; pass < 2; ++pass) {
        Painter painter;
        painter.Polygon(hook, {.fill = Red});
        EXPECT_NEAR(InkedArea(painter.List()), 70'000, 100);
        std::reverse(hook.begin(), hook.end());
    }
}

TEST(Painter, AGradientPassesThroughItsMiddleStop) {
    Painter painter;
    painter.Box({0, 100, 50, 200}, {.fill = {Red, Green, Blue}});
    int middles = 0;
    for (const PaintVertex& vertex : painter.List().Vertices())
        middles += vertex.position.y == 200 && vertex.color.g == 1;
    EXPECT_EQ(middles, 4);
}

TEST(Painter, APartlyFilledPictureCoversThatShare) {
    const SpritePtr square = Sprite::FromTexture("square", Texture::Create({.width = 8, .height = 8}));
    for (const FillDirection direction : {FillDirection::Left, FillDirection::Up, FillDirection::Clockwise}) {
        Painter painter;
        // Three quarters of 100 by 100 is 7500, whether the picture is filled along a side or
        // around its centre.
        painter.Image(*square, {0, 0, 100, 100}, {.fillAmount = 0.75f, .fillDirection = direction});
        EXPECT_NEAR(InkedArea(painter.List()), 7500, 1);
    }
}

TEST(Painter, SmallShapesAndTextShareABatchButABackdropIsShadedFlat) {
    Painter painter;
    painter.Box({0, 0, 1080, 1920}, {.fill = {Red, Blue}});
    for (float y = 0; y < 1000; y += 100) {
        painter.Box({0, y, 300, 80}, {.fill = Green, .radius = 20, .border = 6});
        painter.Polygon({{0, y}, {20, y}, {0, y + 20}}, {.fill = Red});
        painter.Text("Row", {0, y, 300, 80}, {.outline = 4});
    }
    // One batch holds the backdrop, and the other holds all ten rows of box, triangle and text.
    ASSERT_EQ(painter.List().Batches().size(), 2u);
    EXPECT_EQ(painter.List().Batches()[0].shading, Shading::Flat);
}

TEST(Sprites, LoadIgnoresCaseKeepsWhatItMadeAndGivesNullForTheRest) {
    // The source is handed what follows its prefix in lower case, so "FLAGS/Peru" reaches it as
    // "peru".
    const SpriteSource source{"Flags/",
                              [](std::string_view rest) { return rest == "peru" ? Sprites::Icon("flag") : nullptr; },
                              [] { return std::vector<std::string>{"Peru"}; }};
    const SpritePtr peru = Sprites::Load("FLAGS/Peru");
    ASSERT_TRUE(peru);
    // Compares pointers: listing must return the very sprite that was loaded before, not a second
    // one.
    EXPECT_EQ(Sprites::LoadAll("flags/"), std::vector{peru});
    EXPECT_FALSE(Sprites::Load("Flags/Atlantis"));
    EXPECT_FALSE(Sprites::Load("Peru"));

    EXPECT_FALSE(Sprites::Icon("no-such-icon"));
    // Of the three lookups above that give null, only one may leave a fault.
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

} // namespace
} // namespace nd
