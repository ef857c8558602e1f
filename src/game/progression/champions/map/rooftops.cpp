/*
 * Paints the towers that a stage's challenges stand on, the dotted road between them and the dusk
 * behind. Slot gives each roof's middle on the present screen, and Paint uses it for towers and
 * paths alike, so whatever is placed on a roof should take its position from Slot too. Paint goes
 * from the last tower to the first, so that nearer ones cover those behind, and then lays the
 * paths over them all.
 */
#include "game/progression/champions/map/rooftops.h"

#include "game/kit/kit.h"
#include "game/kit/taller_room.h"

namespace QovGameLogic {

namespace {

struct Palette {
    Color roof, rim, litWall, shadedWall;
};

// One row for each Look in its order, Locked, Next, Won, because Paint indexes the table with the
// look's value.
constexpr Palette Palettes[] = {
    {Color::Hex(0x6A55C0), Color::Hex(0x8F7CE0), Color::Hex(0x45309E), Color::Hex(0x2F1F7A)},
    {Color::Hex(0xB6F02A), Color::Hex(0xF4FFC9), Color::Hex(0x7A4DFF), Color::Hex(0x4A2AB8)},
    {Color::Hex(0x2ED6CE), Color::Hex(0xC9FFF8), Color::Hex(0x5B3AD0), Color::Hex(0x3A2396)}};
constexpr Color Lamplight = Color::Hex(0xFFD98A);
constexpr Color Haze = Color::Hex(0x8A3AB0);
/// How far a roof's edge falls for each point sideways.
constexpr float Slope = 0.44f;
/// Of the points that a taller screen adds, how far the first roof and the last come down: the last less, so that the
/// trophy over it keeps near the summary.
constexpr float FirstLowered = 0.6f, LastLowered = 0.25f;

/// `side` is -1 for the left wall and 1 for the right; `corner` is the roof's nearest corner.
void PaintWall(Painter& painter, Vec2 corner, float width, float side, Color color, Random& random) {
    // Slanting by the roof's slope brings the wall's far top corner to the roof's side corner: the
    // near corner is width * Slope below the middle, and the wall rises by as much over its width.
    const auto at = [=](float along, float down) { return corner + Vec2{side * along, down - along * Slope}; };
    const float height = ScreenShape::Height() - corner.y + width;
    painter.Polygon({at(0, 0), at(width, 0), at(width, height), at(0, height)},
                    {.fill = {color, Fill{color, Haze}.At(0.75f)}});

    constexpr int Floors = 5, Columns = 3;
    for (int floor = 0; floor < Floors; ++floor) {
        for (int column = 0; column < Columns; ++column) {
            const float along = width * (0.15f + 0.28f * static_cast<float>(column));
            const float down = 44 + 66 * static_cast<float>(floor);
            // The panes fade floor by floor, from 0.85 down to 0.85 - 4 * 0.18 = 0.13, so a sixth
            // floor would need a smaller step to stay above zero.
            const Color glass = random.Range(0, 2) == 0 ? Lamplight : kit::Night;
            painter.Polygon({at(along, down), at(along + 24, down), at(along + 24, down + 36), at(along, down + 36)},
                            {.fill = glass.WithAlpha(0.85f - 0.18f * static_cast<float>(floor))});
        }
    }
}

void PaintTower(Painter& painter, Vec2 middle, float width, const Palette& palette, Random& random) {
    const Vec2 across{width, 0}, down{0, width * Slope};
    PaintWall(painter, middle + down, width, -1, palette.litWall, random);
    PaintWall(painter, middle + down, width, 1, palette.shadedWall, random);
    painter.Polygon({middle - across, middle - down, middle + across, middle + down},
                    {.fill = palette.roof, .border = 8, .borderColor = palette.rim});
    painter.Ellipse(middle, (across + down) / 2.0f,
                    {.fill = palette.roof, .border = 5, .borderColor = Fill{palette.roof, kit::White}.At(0.5f)});
}

void PaintPath(Painter& painter, Vec2 from, Vec2 to, bool walked) {
    constexpr int Dots = 8;
    constexpr float Arch = 44;
    for (int dot = 0; dot < Dots; ++dot) {
        const float share = 0.2f + 0.085f * static_cast<float>(dot);
        // The share runs from 0.2 to 0.795, which keeps the dots away from the roofs' middles. The
        // second term is zero at both ends and lifts a dot by the full 44 points halfway.
        const Vec2 point = glm::mix(from, to, share) - Vec2{0, 4 * Arch * share * (1 - share)};
        painter.Circle(point, walked ? 12 : 9,
                       {.fill = walked ? kit::Volt : Color::Hex(0xD8CCFF), .border = 4, .borderColor = kit::Ink});
    }
}

} // namespace

Vec2 Rooftops::Slot(std::size_t index) {
    // An index past the fifth roof throws, so Paint can take at most five towers.
    const Vec2 drawn = Slots.at(index);
    const float added = kit::AddedHeight();
    // From the first roof to the last, by height.
    const float rise = (Slots.front().y - drawn.y) / (Slots.front().y - Slots.back().y);
    // With 100 points added, the first roof comes down by 60 and the last by 25; the third, with a
    // rise of 395 / 760 = 0.52, by about 42.
    return drawn + Vec2{0, added * glm::mix(FirstLowered, LastLowered, rise)};
}

void Rooftops::Paint(Painter& painter, const std::vector<Look>& towers) {
    // The fixed seed lights the same windows at each repaint, as long as the number of towers
    // stays the same.
    Random random{2};
    for (std::size_t slot = towers.size(); slot-- > 0;) {
        const bool wide = towers[slot] == Look::Next || slot + 1 == towers.size();
        PaintTower(painter, Slot(slot), wide ? 190 : 150, Palettes[static_cast<int>(towers[slot])], random);
    }
    for (std::size_t slot = 1; slot < towers.size(); ++slot)
        PaintPath(painter, Slot(slot - 1), Slot(slot), towers[slot - 1] == Look::Won);
}

void Rooftops::PaintDusk(Painter& painter, Vec2 size) {
    // The middle colours are partly transparent, so the location's picture beneath shows through.
    painter.Box(Area::Of(size),
                {.fill = {Color::Hex(0x1C1160), Color::Hex(0x5A2BB8).WithAlpha(0.8f),
                          Color::Hex(0xE0559F).WithAlpha(0.55f), Color::Hex(0xFF9A62).WithAlpha(0.9f), Lamplight}});
    kit::art::NightStars(painter, {0, 0, size.x, size.y * 0.4f}, 40, 9);
    kit::art::Cloud(painter, {20, 560}, 0.9f, Color::Hex(0x9A49C4));
    kit::art::City(painter, {0, size.y * 0.6f, size.x, size.y * 0.4f}, 0.7f,
                   {Color::Hex(0xC9519F), Color::Hex(0x7B35B0)}, Color::Clear(), 6);
}

} // namespace QovGameLogic
