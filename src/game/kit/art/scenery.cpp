/*
 * Paints the kit's backdrops, falling confetti and glints straight through a Painter. Scenery
 * clips to the given size and hands over to one function per backdrop, which lays its layers from
 * back to front out of shared pieces such as City and TurningRays. Nothing is kept between calls:
 * the scattered pieces seed a new Random each time, so a redraw puts them back where they were,
 * while movement comes from the real clock through Cycle.
 */
#include "game/kit/art/scenery.h"

#include "base/random.h"
#include "engine/time/time.h"
#include "game/kit/art/emblems.h"

namespace QovGameLogic::kit::art {
namespace {

constexpr Color Lamplight = Color::Hex(0xFFD98A);
constexpr double RayDegreesPerSecond = 10;

/// How far a cycle that began at `phase` has come by now, from 0 to 1.
float Cycle(double perSecond, float phase) {
    // The product is wrapped as a double and only then narrowed, so that a long running time does
    // not coarsen the motion. At 2 seconds, 0.6 cycles per second and phase 0.5 give 1.7, so 0.7.
    return static_cast<float>(std::fmod(Time::RealNow() * perSecond + phase, 1.0));
}

// Draws one chance per cell of a 28 by 42 grid, lit or not, so the house's size decides how many
// numbers are taken from the City's generator.
void Windows(Painter& painter, Area house, Color color, Random& random) {
    for (float y = house.y + 26; y < house.Bottom() - 30; y += 42) {
        for (float x = house.x + 16; x < house.Right() - 24; x += 28) {
            if (random.Chance(0.34)) painter.Box({x, y, 13, 20}, {.fill = color});
        }
    }
}

void MenuScenery(Painter& painter, Area all) {
    painter.Box(all, {.fill = {Color::Hex(0x5A2FD8), Night, Ink}});
    const float slant = Lean * all.height;
    // Each pair is a stripe's left end on the top edge and its width, in points: the first runs
    // from 180 to 330 there, and its foot is shifted left by the slant.
    for (const Vec2 stripe : {Vec2{180, 150}, Vec2{380, 40}, Vec2{900, 260}, Vec2{1210, 60}}) {
        const float left = stripe.x, right = stripe.x + stripe.y;
        painter.Polygon({{left, 0}, {right, 0}, {right - slant, all.height}, {left - slant, all.height}},
                        {.fill = {White.WithAlpha(0.07f), White.WithAlpha(0.01f)}});
    }
}

void SkylineScenery(Painter& painter, Area all) {
    painter.Box(all, {.fill = {Color::Hex(0x1C1160), Color::Hex(0x5A2BB8), Color::Hex(0xE0559F), Color::Hex(0xFF9A62),
                               Lamplight}});
    NightStars(painter, {0, 0, all.width, all.height * 0.42f}, 40, 9);
    Cloud(painter, all.At(0.02f, 0.33f), 0.9f, Color::Hex(0x9A49C4));
    Cloud(painter, all.At(0.72f, 0.48f), 0.9f, Color::Hex(0xF273AE));
    // The far row comes first so that the nearer, lower one covers its foot. Its windows are
    // clear, which makes City skip them.
    City(painter, {0, all.height * 0.6f, all.width, all.height * 0.4f}, 0.55f,
         {Color::Hex(0xC9519F), Color::Hex(0x7B35B0)}, Color::Clear(), 6);
    City(painter, {0, all.height * 0.75f, all.width, all.height * 0.25f}, 0.5f, {Color::Hex(0x5B2BA8), Night},
         Lamplight.WithAlpha(0.6f), 11);
}

void CelebrationScenery(Painter& painter, Area all) {
    // On a screen 1000 high the sky ends at 584. The rays reach down to 975, so the clip is what
    // stops them at the horizon; the floor is painted after Restore because it lies outside that
    // clip.
    const Area sky{0, 0, all.width, all.height * 0.584f};
    painter.Save();
    painter.Clip(sky);
    painter.Box(all, {.fill = {Color::Hex(0x7A35C9), Color::Hex(0xF0559A), Night, Ink}});
    TurningRays(painter, all.At(0.5f, 0.375f), all.height * 0.6f, White.WithAlpha(0.08f), 16);
    painter.Glow(all.At(0.5f, 0.375f), 540, Lamplight.WithAlpha(0.8f));
    City(painter, {0, sky.height - 330, all.width, 330}, 0.36f, {Color::Hex(0x5B2BA8), PanelColor},
         Lamplight.WithAlpha(0.6f), 11);
    painter.Restore();
    painter.Box({0, sky.height, all.width, all.height - sky.height}, {.fill = {PanelColor, Ink}});
}

void RevealScenery(Painter& painter, Area all) {
    const Vec2 heart = all.At(0.5f, 0.396f);
    painter.Box(all, {.fill = {Night, Color::Hex(0x7A2BE0), Color::Hex(0x4A1DB0), Ink}});
    TurningRays(painter, heart, all.height * 0.8f, Color::Hex(0xB45CFF, 0.17f), 16);
    painter.Glow(heart, 720, ColorsOf(Rarity::Epic).light.WithAlpha(0.67f));
    painter.Ring(heart, 440, 4, White.WithAlpha(0.2f));
}

} // namespace

// Sets houses side by side, each starting at the last one's right edge. The row begins 30 points
// before the area and may end past it, and roofs rise above it, so the caller's clip does the
// trimming. The order of the random draws is part of the picture: one draw more or less changes
// all that follows, and so does turning windows on for the same seed.
void City(Painter& painter, Area area, float lowest, const Fill& walls, Color windows, int seed) {
    Random random(seed);
    const ShapeStyle roof{.fill = walls.At(0)};
    for (float x = area.x - 30; x < area.Right();) {
        // With an area 400 high and `lowest` 0.55, houses are 220 to 400 high.
        const float height = area.height * random.Range(lowest, 1.0f);
        const Area house{x, area.Bottom() - height, random.Range(80.0f, 170.0f), height};
        painter.Box(house, {.fill = walls});
        const float grandeur = random.Value();
        if (grandeur > 0.45f) painter.Box({house.At(0.2f, 0).x, house.y - 26, house.width * 0.55f, 26}, roof);
        // The mast's foot, at 90 - 64 = 26 above the house, rests on the roof block, which any
        // grandeur above 0.75 has also drawn.
        if (grandeur > 0.75f) painter.Box({house.At(0.45f, 0).x, house.y - 90, 6, 64}, roof);
        if (windows.a > 0) Windows(painter, house, windows, random);
        x = house.Right();
    }
}

void Cloud(Painter& painter, Vec2 corner, float scale, Color color) {
    painter.Save();
    painter.Translate(corner);
    painter.Scale(scale);
    // The puffs overlap, so a translucent colour would show the overlaps as denser patches.
    for (const Area puff : {Area{0, 0, 300, 44}, Area{60, -32, 150, 60}, Area{130, 30, 240, 34}}) {
        painter.Box(puff, {.fill = color, .radius = 30});
    }
    painter.Restore();
}

void NightStars(Painter& painter, Area area, int count, int seed) {
    Random random(seed);
    for (int star = 0; star < count; ++star) {
        // Braces fix the order of the two draws, x before y; as plain function arguments they
        // could be drawn in either order.
        const Vec2 where{random.Value(), random.Value()};
        painter.Circle(area.At(where.x, where.y), random.Range(1.5f, 3.5f), {.fill = White.WithAlpha(0.6f)});
    }
}

void TurningRays(Painter& painter, Vec2 centre, float radius, const Fill& fill, int count) {
    // Ten degrees a second make a full turn in 36 seconds; after 9 seconds the rays stand at 90
    // degrees.
    painter.Rays(centre, radius, count, 360 * Cycle(RayDegreesPerSecond / 360, 0), fill);
}

void Confetti(Painter& painter, Area area, int count) {
    constexpr Color Colors[] = {Volt, Aqua, Pink, Sun, White};
    Random random(5);
    for (int scrap = 0; scrap < count; ++scrap) {
        const float across = random.Value(), phase = random.Value(), length = random.Range(18.0f, 38.0f);
        // The speed is drawn in points per second and divided by the height: 220 in an area 1100
        // high is 0.2 of the way per second, a fall of 5 seconds. The lower bound of 1 avoids
        // dividing by zero in an empty area.
        const float fallen = Cycle(random.Range(110.0f, 240.0f) / std::max(area.height, 1.0f), phase);
        const float flutter = 2 * Pi * Cycle(random.Range(0.3f, 0.8f), phase);
        painter.Save();
        // Fades over the first and last tenth of the fall, 0.05 giving 0.5, which hides the jump
        // from the bottom back to the top.
        painter.Fade(std::min(fallen, 1 - fallen) * 10);
        painter.Translate(area.At(across, fallen) + Vec2{24 * std::sin(flutter), 0});
        painter.Rotate(Degrees(flutter) * (scrap % 2 ? 1 : -1));
        // The width swings between 0.16 and 0.56 of the length, twice per flutter, so the scrap
        // seems to tip towards and away from the viewer.
        const float width = length * (0.36f + 0.2f * std::cos(2 * flutter));
        painter.Box(Area::Around({0, 0}, {length, width}), {.fill = Colors[scrap % 5], .radius = 1});
        painter.Restore();
    }
}

void Sparkles(Painter& painter, Area area, int count, Color color) {
    Random random(3);
    // The largest glint is 8% of the shorter side: 32 for 400 points, but 14 for 100, where the
    // lower limit holds.
    const float largest = std::clamp(std::min(area.width, area.height) * 0.08f, 14.0f, 54.0f);
    for (int glint = 0; glint < count; ++glint) {
        // Around the rim of the area, so that they frame what it holds.
        const Vec2 away =
            Painter::Polar({0, 0}, random.Range(0.36f, 0.5f), 360 * (glint + random.Value() * 0.7f) / count);
        const float radius = largest * random.Range(0.45f, 1.0f);
        // Half a sine wave grows the glint from nothing and back in about 1.7 seconds, so the
        // cycle restarts while it has no size. The random phase keeps the glints out of step.
        const float twinkle = std::sin(Pi * Cycle(0.6, random.Value()));
        Spark(painter, area.Centre() + away * area.Size(), radius * twinkle, color);
    }
}

void Scenery(Painter& painter, Vec2 size, Backdrop backdrop) {
    const Area all = Area::Of(size);
    painter.Save();
    // City overhangs the sides, so without this clip houses would show beyond the given size.
    painter.Clip(all);
    switch (backdrop) {
        case Backdrop::None: break;
        case Backdrop::Menu: MenuScenery(painter, all); break;
        case Backdrop::Skyline: SkylineScenery(painter, all); break;
        case Backdrop::Celebration: CelebrationScenery(painter, all); break;
        case Backdrop::Reveal: RevealScenery(painter, all); break;
        case Backdrop::Scrim: painter.Box(all, {.fill = ScrimColor}); break;
    }
    painter.Restore();
}

} // namespace QovGameLogic::kit::art
