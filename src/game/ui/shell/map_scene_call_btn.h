#pragma once

#include "game/prelude.h"

#include "game/ui/shell/scene_call_btn.h"

namespace QovGameLogic {

/// Leads from a map to the cinematic, after a short beat.
class MapSceneCallBTN : public SceneCallBTN {
public:
    using SceneCallBTN::SceneCallBTN;

    void OnClickPlay() {
        scene = "Cinematic";
        After(0.5f, Bind(this, &SceneCallBTN::CallScene));
    }
};

} // namespace QovGameLogic
