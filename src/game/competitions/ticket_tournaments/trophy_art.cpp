#include "engine/paint/painter.h"
#include "game/kit/kit.h"

namespace QovGameLogic {

namespace {

struct Metal {
    Color light, middle, dark;
};

constexpr Vec2 Size{280, 320};
constexpr float Outline = 8;
/// Gold, silver and bronze.
constexpr std::array<Metal, 3> Metals{{{Color::Hex(0xFFEE8A), kit::Sun, Color::Hex(0xF08A12)},
                                       {Color::Hex(0xFFFFFF), Color::Hex(0xCBD6F2), Color::Hex(0x8492C4)},
                                       {Color::Hex(0xFFC89A), Color::Hex(0xE08A4E), Color::Hex(0x9E4F2A)}}};

std::vector<Vec2> BowlOutline() {
    constexpr Vec2 Centre{140, 80}, Radii{82, 106};
    std::vector<Vec2> points{{Centre.x - Radii.x, 30}, {Centre.x + Radii.x, 30}};
    for (int degrees = 90; degrees <= 270; degrees += 10) {
        points.push_back(Centre + Radii * Painter::Polar(Vec2{0}, 1, static_cast<float>(degrees)));
    }
    return points;
}

/// A trophy of a place carries its number on its plate; one of no place has a blank plate.
void PaintTrophy(Painter& painter, const Metal& metal, int place) {
    const ShapeStyle shine = kit::Inked({metal.light, metal.middle, metal.dark}, 10, 0, Outline);
    for (const float x : {56.0f, 224.0f}) {
        painter.Ring({x, 92}, 36, 14 + 2 * Outline, kit::Ink);
        painter.Ring({x, 92}, 36, 14, metal.middle);
    }
    painter.Polygon({{126, 176}, {154, 176}, {152, 214}, {184, 246}, {96, 246}, {128, 214}}, shine);
    painter.Polygon(BowlOutline(), shine);
    painter.Line({80, 58}, {84, 112}, 12, kit::White.WithAlpha(0.6f));
    painter.Box({48, 14, 184, 28}, shine);
    kit::art::Ball(painter, {140, 106}, 36);

    painter.Box({66, 244, 148, 64}, kit::Inked({kit::Violet, kit::PanelColor}, 14, 0, Outline));
    painter.Box({104, 258, 72, 36}, {.fill = {metal.light, metal.middle}, .radius = 8});
    if (place > 0) painter.TextAt(ToText(place), {140, 276}, kit::Type(Font::Display, 32, kit::Ink));
    kit::art::Spark(painter, {238, 26}, 22);
}

/// Place 0 is the trophy of no place, which an empty trophy room shows in silver. The cup that a tournament's card
/// plays for is gold, with a blank plate: a number there would read as a place that nobody has won yet.
SpritePtr MakeTrophy(std::string_view name) {
    if (name == "cup") {
        return Sprite::FromDrawing("Trophy_Cup", Size,
                                   [](Painter& painter, Vec2) { PaintTrophy(painter, Metals[0], 0); });
    }
    const int place = ParseInt(name).value_or(-1);
    if (place < 0 || place > std::ssize(Metals)) return nullptr;
    const Metal& metal = Metals[place > 0 ? place - 1 : 1];
    return Sprite::FromDrawing(Format("Trophy_{}", place), Size,
                               [&metal, place](Painter& painter, Vec2) { PaintTrophy(painter, metal, place); });
}

const SpriteSource trophies{"Art/Trophies/Trophy_", MakeTrophy};

} // namespace

} // namespace QovGameLogic
