#pragma once

#include "game/prelude.h"

#include "engine/ui/image.h"

namespace QovGameLogic {

/// Lets others put a location's picture on the image of this node.
class SceneImageLoader : public Component {
public:
    void SetImage(SpritePtr sprite) { node().GetOrAdd<Image>().sprite = std::move(sprite); }
};

} // namespace QovGameLogic
