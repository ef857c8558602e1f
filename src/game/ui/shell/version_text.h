#pragma once

#include "game/prelude.h"

#include "engine/ui/text.h"
#include "game/ui/shell/game_version_block.h"

namespace QovGameLogic {

/// Writes the game's version into the text on its node.
class VersionText : public Component {
public:
    void Start() override { node().Get<Text>()->SetText(GameVersionBlock::GetVersion()); }
};

} // namespace QovGameLogic
