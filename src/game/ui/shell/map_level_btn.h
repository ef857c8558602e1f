#pragma once

#include "game/prelude.h"

#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {

/// A level on a map. Only its click is heard: the map that it belonged to is gone.
class MapLevelBTN : public Component {
public:
    static void SetLevel() { SoundManager::instance()->PlaySound("clickButton"); }
};

} // namespace QovGameLogic
