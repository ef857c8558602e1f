#pragma once

#include "game/prelude.h"

#include "base/package.h"
#include "engine/ui/text.h"

namespace QovGameLogic {

/// Writes the game's version into the text on its node.
class VersionText : public Component {
public:
    void Start() override { node().Get<Text>()->SetText(std::string{Package::Version()}); }
};

} // namespace QovGameLogic
