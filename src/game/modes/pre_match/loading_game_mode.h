#pragma once

#include "game/prelude.h"

#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {

// PENDING: the pre-match scene.
class LoadingGameMode : public Component {
public:
    /// The tricks of the coming received challenge.
    static inline TrickList trickList;
};

} // namespace QovGameLogic
