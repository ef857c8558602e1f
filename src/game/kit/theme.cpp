/*
 * Looks up colours for tones, rarities and marks by using the enum's value as an index into a
 * fixed table, so each table's rows must stay in the order of its enum. Text styles come in two
 * steps: `Type` sets the ink colours of outline and shadow, and `Outlined` gives them their
 * widths.
 */
#include "game/kit/theme.h"

namespace QovGameLogic::kit {

const ToneColors& ColorsOf(Tone tone) {
    // Static, so that the returned reference outlives the call.
    static constexpr ToneColors Tones[] = {
        {Color::Hex(0xE6FF5C), Color::Hex(0x9BE015), Color::Hex(0x4F9410), Ink},
        {Color::Hex(0x9670FF), Color::Hex(0x6638EE), Color::Hex(0x3A1CA8), White},
        {Color::Hex(0x5CF5E4), Color::Hex(0x14B8DC), Color::Hex(0x0B6FA3), Ink},
        {Color::Hex(0xFFDD55), Color::Hex(0xFFA51F), Color::Hex(0xB85C10), Ink},
        {Color::Hex(0xFF7396), Color::Hex(0xF02D63), Color::Hex(0x9E1348), White},
        {Color::Hex(0x5E568C), Color::Hex(0x4D4679), Color::Hex(0x342E5A), Color::Hex(0xA49DCB)},
    };
    return Tones[static_cast<int>(tone)];
}

const RarityColors& ColorsOf(Rarity rarity) {
    static constexpr RarityColors Rarities[] = {
        {Color::Hex(0xA9C6E8), Color::Hex(0x5F7FB8)},
        {Color::Hex(0x4FD8FF), Color::Hex(0x1F78F0)},
        {Color::Hex(0xE07BFF), Color::Hex(0x8A2FE8)},
        {Color::Hex(0xFFE05C), Color::Hex(0xFF7A1F)},
    };
    // Out of range falls to the nearest end: 7 gives the last row.
    return Rarities[std::clamp(static_cast<int>(rarity), 0, 3)];
}

Color ColorOf(Mark mark) {
    constexpr Color Marks[] = {Volt, Aqua, Sun, Pink, White, Dim};
    return Marks[static_cast<int>(mark)];
}

Color TextColorOn(Color background) {
    // Weighted brightness: `Volt` comes to about 0.86 and takes ink, `Violet` to about 0.43 and
    // takes white.
    return 0.3f * background.r + 0.59f * background.g + 0.11f * background.b > 0.6f ? Ink : White;
}

TextStyle Type(Font font, float size, Color color, TextAlign align) {
    return {.font = font,
            .size = size,
            .color = color,
            .align = align,
            .capitals = font == Font::Display,
            .outlineColor = Ink,
            .shadowColor = Ink,
            .lineHeight = font == Font::Body ? 1.34f : 1.12f};
}

TextStyle Outlined(TextStyle style) {
    // Size 40 gets 4.2 and 2.8; the caps hold from about 96 and 115.
    style.outline = std::min(style.size * 0.105f, 10.0f);
    style.shadow = std::min(style.size * 0.07f, 8.0f);
    return style;
}

} // namespace QovGameLogic::kit
