#pragma once

#include "game/prelude.h"

#include "engine/render/line_renderer.h"

namespace QovGameLogic {

/// Keeps the line on its node bent into a level circle.
class BallFeedbackConstructor : public Component {
public:
    void Wake() override { line = node().Get<LineRenderer>(); }
    void Update() override { line->SetCircle(radius, pointCount); }

    float radius = 1;
    int pointCount = 1;

private:
    Ref<LineRenderer> line;
};

} // namespace QovGameLogic
