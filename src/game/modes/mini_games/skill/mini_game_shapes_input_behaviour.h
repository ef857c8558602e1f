#pragma once
#include "game/prelude.h"

namespace QovGameLogic {

class MiniGameShapesController;

/// Counts a loop each time the finger leaves a circle round the point where it went down, and comes back into it.
class MiniGameShapesInputBehaviour : public Component {
public:
    /// The circle's radius, in points.
    static constexpr float MIN_RADIO = 100.5f;

    void Start() override { arrows->SetActive(true); }
    void Update() override;

    Ref<MiniGameShapesController> controller;
    /// The hint, while no finger is down.
    Ref<Node> arrows;
    /// Shows the circle, while one is.
    Ref<Node> movementHelpers;

private:
    void BeginStroke();
    void Follow(Vec2 finger);
    void EndStroke();

    bool m_detectFirstInput = true;
    Vec2 m_initialPos{0};
    /// The finger is outside the circle.
    bool m_alreadValidate = false;
};

} // namespace QovGameLogic
