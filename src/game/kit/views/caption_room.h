#pragma once

#include "game/prelude.h"

#include "engine/ui/text.h"

namespace QovGameLogic::kit {

/// Asks the column that a tile stands in for room below it while its hanging caption runs to more than one line, so
/// that the second line keeps clear of the next tile and of what hangs above that.
class CaptionRoom : public Component {
public:
    void Update() override;

    Ref<Text> caption;
    /// Room asked for below the caption's first line whatever its lines, for what hangs under it, as a tag.
    float hanging = 0;
};

} // namespace QovGameLogic::kit
