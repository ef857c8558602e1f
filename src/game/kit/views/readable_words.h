#pragma once

#include "game/prelude.h"

namespace QovGameLogic::kit {

/// Points of a screen 1080 wide below which letters can no longer be read on a small phone.
inline constexpr float SmallestReadable = 22;

/// How much smaller than its own points a node is drawn, against the scale of the whole screen: a card scaled down to a
/// tile makes its name as small.
float ShownScale(const Node& node);

/// Fades out the words under its node while the node is drawn too small for them to be read, as a prize that shrinks
/// away in flight is, and gives them back as it grows again. It owns the alpha of each text's node meanwhile.
class ReadableWords : public Component {
public:
    void LateUpdate() override;
};

} // namespace QovGameLogic::kit
