#pragma once

#include "game/prelude.h"

namespace nd {
class Animator;
}

namespace QovGameLogic {

/// Covers the gap between two scenes that change under a lesson.
class TutorialLoadingFix : public Component {
public:
    void Wake() override;

    Ref<Node> m_loadingCanvas;
    Ref<Animator> m_loading;
    /// The canvas comes up when a scene of the first list goes, and goes when one of the second comes.
    std::vector<std::string> ActiveList, DesactivateList;
};

} // namespace QovGameLogic
