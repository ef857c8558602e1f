/*
 * Paints a box, a picture and a letter into an offscreen window, captures the frame and compares
 * single pixels with the colours expected there.
 */
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing.h"
#include "engine/ui/image.h"
#include "engine/window/window.h"

namespace nd {
namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1}, Grey{0.5f, 0.5f, 0.5f, 1};

void PaintSamples(Painter& painter, Vec2 size) {
    constexpr std::uint8_t RedOverBlue[] = {255, 0, 0, 255, 0, 0, 255, 255};
    painter.Box(Area::Of(size), {.fill = Color::Black()});
    // Half-transparent white over black gives the grey of 0.5. Were fill and rim to overlap, the
    // second layer would raise it to 0.75, which the sample at the rim would catch.
    painter.Box({100, 100, 800, 400},
                {.fill = Color::White().WithAlpha(0.5f), .radius = 100, .border = 20, .borderColor = Green});
    // The two pixels are stretched to 400 by 400, so red fills the upper part and blue the lower.
    painter.Image(*Sprite::FromPixels("flag", 1, 2, RedOverBlue), {100, 600, 400, 400},
                  {.fit = ImageFit::Stretch, .radius = 200});
    painter.TextAt("I", {300, 1400}, {.size = 600, .color = Red, .outline = 60, .outlineColor = Blue});
}

TEST(CanvasPass, DrawsBoxesPicturesAndLettersWhereThePainterPutThem) {
    Window window({.width = 540, .height = 960, .offscreen = true});
    AddCanvas(Node::Create("Canvas")).node().Add<Drawing>(PaintSamples);
    const TexturePtr frame = window.Capture();

    const std::tuple<const char*, Vec2, Color> samples[] = {
        {"middle of the box", {500, 300}, Grey},
        {"rim of the box, blended once", {500, 140}, Grey},
        {"border", {500, 100}, Green},
        {"outside the corner", {104, 104}, Color::Black()},
        {"top of the picture", {300, 640}, Red},
        {"bottom of the picture", {300, 960}, Blue},
        {"outside the picture's mask", {120, 620}, Color::Black()},
        {"stem of the letter", {300, 1400}, Red},
        {"outline", {374, 1400}, Blue},
        {"beyond the outline", {420, 1400}, Color::Black()},
    };
    for (const auto& [what, point, wanted] : samples) {
        // Sample points are in canvas units, twice the window's pixels, with y running down while
        // the capture's rows run up: {500, 300} reads pixel 250, 809.
        const Color drawn = frame->GetPixel(static_cast<int>(point.x / 2), 959 - static_cast<int>(point.y / 2));
        EXPECT_LT(glm::distance(Vec3{drawn.ToVec4()}, Vec3{wanted.ToVec4()}), 0.03f) << what;
    }
}

} // namespace
} // namespace nd
