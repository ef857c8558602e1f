#pragma once
#include "game/prelude.h"

namespace nd {
class Image;
}

namespace QovGameLogic {

/// Shows the star in a mini-game's intro, and has the crowd chant for as long as the mini-game lasts.
class MiniGameIntroBehaviour : public Component {
public:
    void Start() override;
    void OnDestroy() override;

    Ref<Image> image;
};

} // namespace QovGameLogic
