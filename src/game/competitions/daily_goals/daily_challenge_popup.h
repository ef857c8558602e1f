#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The list of today's goals.
class DailyChallengePopup : public Component {
public:
    Ref<Node> taskListParent;
};

} // namespace QovGameLogic
