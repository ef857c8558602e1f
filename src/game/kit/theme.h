#pragma once

#include "game/prelude.h"

#include "engine/paint/shape_style.h"
#include "engine/paint/text_style.h"

/// The game's look: street football at dusk. Sizes are in the screen's points.
namespace QovGameLogic::kit {

/// Every outline, and the track of every bar.
inline constexpr Color Ink = Color::Hex(0x160E3A);
inline constexpr Color Night = Color::Hex(0x241663);
inline constexpr Color PanelColor = Color::Hex(0x35238F);
inline constexpr Color Violet = Color::Hex(0x7A4DFF);
/// Text and pictograms of second rank.
inline constexpr Color Mute = Color::Hex(0xB9ADF5);
/// What is empty or not yet earned.
inline constexpr Color Dim = Color::Hex(0x54449E);
inline constexpr Color Paper = Color::Hex(0xFFF7EA);
inline constexpr Color White = Color::White();
/// Marks the main action, and a perfect touch.
inline constexpr Color Volt = Color::Hex(0xD4FF3A);
inline constexpr Color Aqua = Color::Hex(0x2EE6D6);
inline constexpr Color Sun = Color::Hex(0xFFC531);
inline constexpr Color Pink = Color::Hex(0xFF4D79);
inline constexpr Color Gloom = Color::Hex(0x0B0626);
inline constexpr Color ScrimColor = Gloom.WithAlpha(0.72f);

inline constexpr float Margin = 40;
inline constexpr float Gap = 24;
inline constexpr float Border = 6;
/// The forward lean of buttons, tags, bars and tabs: the tangent of 8°.
inline constexpr float Lean = 0.14f;
inline constexpr float PanelRadius = 36;
inline constexpr float RowRadius = 24;
inline constexpr Shadow DropShadow{Gloom.WithAlpha(0.5f), 12, 24};
/// The room that `Header` takes at the top of a screen, and `NavigationBar` at its bottom.
inline constexpr float HeaderHeight = 190;
inline constexpr float NavigationHeight = 168;

/// The draw order of canvases. Between equals, the scene that was loaded later is on top.
namespace Order {
inline constexpr int Backdrop = -100;
inline constexpr int Screen = 0;
inline constexpr int Overlay = 100;
inline constexpr int Reveal = 200;
inline constexpr int Tutorial = 300;
inline constexpr int Cover = 400;
inline constexpr int Alert = 500;
} // namespace Order

/// The colouring of a button or a bar: volt, violet, aqua, sun, pink and grey.
enum class Tone { Primary, Secondary, Gem, Video, Alert, Disabled };

struct ToneColors {
    Color top, bottom, lip, text;

    Fill Face() const { return {top, bottom}; }
};

const ToneColors& ColorsOf(Tone tone);

enum class Rarity { Common, Rare, Epic, Legendary };

struct RarityColors {
    Color light, dark;
};

const RarityColors& ColorsOf(Rarity rarity);

/// What a round mark says of one touch: its grade, that it is the one being played, or that it is still to come.
enum class Mark { Perfect, Excellent, Good, Miss, Current, Waiting };

Color ColorOf(Mark mark);

/// Ink on a light colour, white on a dark one.
Color TextColorOn(Color background);

/// Plain text in one of the fonts. The display font is always in capitals.
TextStyle Type(Font font, float size, Color color = White, TextAlign align = TextAlign::Centre);
/// Adds the ink outline and hard shadow that keep a text readable over scenery.
TextStyle Outlined(TextStyle style);

} // namespace QovGameLogic::kit
