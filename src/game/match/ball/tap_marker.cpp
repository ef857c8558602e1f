/*
 * Draws a dashed ring that grows and turns over a body part. Create copies the movement's type and
 * scale once; from then on Update only advances the age, and Paint works out place, size and turn
 * afresh from the body part's position and that age.
 */
#include "game/match/ball/tap_marker.h"

#include "engine/paint/painter.h"
#include "engine/ui/canvas.h"
#include "game/kit/theme.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/screen_spot.h"
#include "game/tricks/data/movement_data.h"

namespace QovGameLogic {

Node& TapMarker::Create(Node& canvas, const MovementData& movement, Node* bodyPart) {
    const std::string kind = movement.type == MovementType::Juggle ? "" : EnumName(movement.type);
    Node& node = canvas.AddChild("TapToleranceFeedback" + kind, Place::Fill());
    node.MoveToFirst();
    // Its spot is in the screen's points, which a canvas kept to the safe area would shift under a notch.
    node.Add<ScreenEdges>();
    auto& marker = node.Add<TapMarker>();
    marker.m_bodyPart = bodyPart;
    marker.m_type = movement.type;
    marker.m_scale = movement.feedbackScale;
    return node;
}

void TapMarker::Paint(Painter& painter, Vec2) {
    constexpr float GrowSeconds = 0.25f;
    constexpr int Dashes = 8;
    if (!m_bodyPart) return;
    const ScreenSpot spot = ScreenSpot::Of(m_bodyPart->Position(), BallBehaviour::Radius * 1.2f * m_scale);
    const float radius = spot.radius * Eased(Ease::OutBack, m_age / GrowSeconds);
    // Without a main camera, or with the body part not beyond its near plane, the spot's radius is
    // 0 and painting ends here.
    if (radius <= 1) return;
    painter.Circle(spot.centre, radius, {.fill = kit::Ink.WithAlpha(0.22f)});
    for (int dash = 0; dash < Dashes; ++dash) {
        // Dashes start 360 / 8 = 45 degrees apart and span 24, leaving gaps of 21; age turns them
        // 40 degrees a second.
        const float from = m_age * 40 + static_cast<float>(dash) * 360 / Dashes;
        painter.Arc(spot.centre, radius, from, from + 24, 7, kit::White.WithAlpha(0.85f));
    }
    if (m_type == MovementType::Stall) painter.Icon("scale-balance", spot.centre, radius, kit::White);
    if (m_type == MovementType::Swipe) painter.Icon("vector-polyline", spot.centre, radius, kit::White);
}

} // namespace QovGameLogic
