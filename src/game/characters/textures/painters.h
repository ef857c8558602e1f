#pragma once

#include "game/prelude.h"

#include "game/characters/shapes/sheet.h"
#include "game/characters/textures/brush.h"
#include "game/characters/textures/skin_textures.h"

// Each paints one pixel of one of the panels in shapes/sheet.h. The brush starts with the skin's main colour.
namespace QovGameLogic::painters {

inline constexpr Color Ink = shapes::InkColor;
inline constexpr Color White = Color::White();

void MaleFace(Brush& brush, const SkinDesign& design);
void FemaleFace(Brush& brush, const SkinDesign& design);
void Eyes(Brush& brush, const SkinDesign& design);
void Trunk(Brush& brush, const SkinDesign& design);
void Sleeve(Brush& brush, const SkinDesign& design);
void PantsLeg(Brush& brush, const SkinDesign& design);
void Sock(Brush& brush, const SkinDesign& design);
void Shoe(Brush& brush, const SkinDesign& design);
void Ball(Brush& brush, const SkinDesign& design);

} // namespace QovGameLogic::painters
