#pragma once

#include "game/prelude.h"

#include "engine/ui/drawing.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "game/kit/art/emblems.h"
#include "game/kit/art/scenery.h"
#include "game/kit/art/surfaces.h"
#include "game/kit/layouts.h"
#include "game/kit/views/avatar_view.h"
#include "game/kit/views/rating_view.h"

namespace QovGameLogic::kit {

/// A pictogram in white, to be tinted; with an ink outline it can lie on scenery.
SpritePtr IconSprite(std::string_view name, bool outlined = false);

struct PictureDesc {
    std::string name = "Picture";
    /// Left out: all of the parent; inside a layout, 96 square.
    Where place;
    SpritePtr sprite;
    ImageFit fit = ImageFit::Contain;
    float radius = 0;
    Color tint = White;
};

Image& Picture(Node& parent, const PictureDesc& desc);

struct IconDesc {
    std::string name = "Icon";
    /// Left out: 64 square.
    Where place;
    /// The name of a pictogram, or else an emoji.
    std::string icon, emoji;
    Color color = White;
    bool outlined = false;
    /// A layout draws it larger than it is placed, as an empty note's picture: an emoji takes the large picture.
    bool grows = false;
};

Image& Icon(Node& parent, const IconDesc& desc);

struct AvatarDesc {
    std::string name = "Avatar";
    /// Left out: 96 square.
    Where place;
    SpritePtr sprite;
    /// A rival's disc is blue, the player's warm.
    bool rival = false;
};

AvatarView& Avatar(Node& parent, const AvatarDesc& desc = {});

struct RatingDesc {
    std::string name = "Stars";
    Where place;
    int earned = 0;
    int count = 3;
    bool arched = false;
};

RatingView& Rating(Node& parent, const RatingDesc& desc = {});
/// Change it later with `image.sprite = MarkSprite(...)`.
Image& GradeMark(Node& parent, Mark mark, const Where& place = {});
Image& Logo(Node& parent, const Where& place = {});

struct PanelDesc {
    std::string name = "Panel";
    /// Left out: all of the parent; inside a layout, its width by 300.
    Where place;
    Fill fill{PanelColor, Night};
    /// In place of the shadow.
    std::optional<Color> glow;
    /// Turning rays inside it, for an offer or a prize that is ready.
    bool rays = false;
};

/// It catches the touches that land on it.
Node& Panel(Node& parent, const PanelDesc& desc = {});

struct RowDesc {
    std::string name = "Row";
    /// Left out: the parent's width by 126.
    Where place;
    bool highlighted = false;
};

/// The plate of a list's row, or a well inside a panel. Change it later with `shape.style = RowStyle(true)`.
Shape& ListRow(Node& parent, const RowDesc& desc = {});
/// The dark, leaning plate behind a counter.
Shape& Pill(Node& parent, const Placement& place, std::string name = "Pill");
/// Any picture of the screen's own, painted from the node's top left.
Drawing& Sketch(Node& parent, std::string name, const Placement& place, Drawing::Function paint);

struct EffectDesc {
    /// Left out: the effect's own name.
    std::string name;
    /// Left out: all of the parent.
    Where place;
    /// Confetti has its own colours.
    Color color = White;
    /// 0 keeps the effect's usual number.
    int count = 0;
};

/// These move by themselves on real time, and catch no touches. Tint them later through `color`.
Drawing& Rays(Node& parent, const EffectDesc& desc = {});
Drawing& Glow(Node& parent, const EffectDesc& desc = {});
Drawing& Confetti(Node& parent, const EffectDesc& desc = {});
Drawing& Sparkles(Node& parent, const EffectDesc& desc = {});
/// A turning ball in a ring, 120 square when no place is given.
Drawing& Spinner(Node& parent, const EffectDesc& desc = {});

} // namespace QovGameLogic::kit
