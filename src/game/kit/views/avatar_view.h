#pragma once

#include "game/prelude.h"

#include "engine/paint/shape_style.h"
#include "engine/ui/image.h"
#include "game/kit/theme.h"

namespace QovGameLogic::kit {

/// A portrait in a ringed disc. Without a sprite it shows a silhouette.
class AvatarView : public Image {
public:
    static constexpr Fill Warm{Color::Hex(0xFFB35C), Pink};
    static constexpr Fill Cool{Aqua, Color::Hex(0x1F78F0)};

    void Paint(Painter& painter, Vec2 size) override;

    Fill background = Warm;
};

} // namespace QovGameLogic::kit
