#pragma once

#include "game/prelude.h"

#include "engine/math/color.h"

// Where things lie on an item's texture. The shapes map their vertices by these tables and the painters fill them.
namespace QovGameLogic::shapes {

/// The flat colours along the bottom edge of every texture. The first three are the skin's own.
enum class Swatch { Main, Trim, Accent, White, Ink, Dark };

inline constexpr Color InkColor = Color::Hex(0x160E3A);
inline constexpr int SwatchCount = 6;
inline constexpr int SwatchPixels = 32;

struct Sheet {
    int width = 256;
    int height = SwatchPixels;

    Vec2 Uv(Swatch swatch) const {
        return {(static_cast<float>(swatch) + 0.5f) * SwatchPixels / width, 0.5f * SwatchPixels / height};
    }
};

/// Rows of a sheet that show a rectangle of the model's own coordinates. On a panel that wraps a limb or the trunk,
/// x is the share of a turn (0.5 is the front) and y the distance along it in metres.
struct Panel {
    Sheet sheet;
    int firstRow = SwatchPixels;
    int endRow = SwatchPixels;
    Vec2 from{0, 0};
    Vec2 to{1, 1};

    Vec2 Uv(Vec2 point) const {
        const Vec2 share = glm::clamp((point - from) / (to - from), 0.0f, 1.0f);
        return {share.x, (firstRow + share.y * (endRow - firstRow)) / sheet.height};
    }
};

inline const Sheet PlainSheet;
inline const Sheet ShirtSheet{448, 640};
inline const Panel SleevePanel{ShirtSheet, SwatchPixels, 288, {0, 0.2f}, {1, 0.68f}};
inline const Panel TrunkPanel{ShirtSheet, 288, 640, {0, 0.91f}, {1, 1.45f}};
inline const Panel LegPanel{{192, 512}, SwatchPixels, 512, {0, 0.05f}, {1, 1.0f}};
/// A shoe seen from the side: x is the figure's z.
inline const Panel ShoePanel{{256, 224}, SwatchPixels, 224, {-0.08f, -0.015f}, {0.23f, 0.215f}};
/// The face and the eyes seen from the front, in head units.
inline const Panel FacePanel{{448, 416}, SwatchPixels, 416, {-0.14f, -0.15f}, {0.14f, 0.09f}};
inline const Panel EyePanel{{384, 224}, SwatchPixels, 224, {-0.1f, -0.06f}, {0.1f, 0.04f}};
/// Longitude and latitude, each from 0 to 1, with a margin at the poles.
inline const Panel BallPanel{{512, 304}, SwatchPixels, 304, {0, -0.04f}, {1, 1.02f}};

} // namespace QovGameLogic::shapes
