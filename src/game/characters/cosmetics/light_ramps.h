#pragma once

#include "game/prelude.h"

#include "engine/render/texture.h"

/// The tints, from shade to full light, that make a figure belong to a place. A ramp is named by its intensity and its
/// place, such as "750-Marrowquay".
namespace QovGameLogic::LightRamps {

inline constexpr const char* Fallback = "MainMenu";

/// The first ramp whose name contains `place`, or else the menu's.
TexturePtr Find(std::string_view place);
/// The number before the name's first dash. Above 1 it counts in thousandths.
float Intensity(std::string_view rampName);

} // namespace QovGameLogic::LightRamps
