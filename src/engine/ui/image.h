#pragma once

#include "engine/paint/image_style.h"
#include "engine/paint/sprite.h"
#include "engine/ui/graphic.h"

namespace nd {

/// A sprite, tinted by `color`. With no sprite it paints nothing.
class Image : public Graphic {
public:
    explicit Image(SpritePtr picture = {}) : sprite(std::move(picture)) {}

    void Paint(Painter& painter, Vec2 size) override;
    [[nodiscard]] Vec2 PreferredSize(float width) override;

    SpritePtr sprite;
    ImageFit fit = ImageFit::Contain;
    /// Rounds the corners; half the side or more gives a disc.
    float radius = 0;
    /// The share that shows. Any value is safe: it is read as 0 to 1, and not-a-number as 0.
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Right;
    /// 0 keeps colours, 1 leaves greys.
    float greyness = 0;
};

} // namespace nd
