/*
 * Turns the ball positions taken from the clips into tagged pivot nodes below a figure. The table
 * is built on the first request and shared by reference afterwards, whichever actor is asked for.
 */
#include "game/characters/cosmetics/body_part_controller.h"

#include "game/characters/animation/figure_animation.h"

namespace QovGameLogic {
namespace {

BodyPartData FromClips() {
    BodyPartData data;
    // Only name and position are given, so Rotation keeps its zero default and the pivots get no
    // turn of their own.
    for (const auto& [name, position] : BallPivots()) data.BodyPartPosDatas.push_back({name, position});
    return data;
}

} // namespace

BodyPartController& BodyPartController::InstantiateBodyPart(Node& parent) {
    return parent.AddChild("BodyParts").Add<BodyPartController>();
}

void BodyPartController::InstantiateBodyParts(ActorList actor, Node& parent) {
    for (const BodyPartPosData& part : GetBodyParts(actor).BodyPartPosDatas) {
        Node& pivot = parent.AddChild(part.Movment);
        pivot.SetLocalPosition(part.Pos);
        pivot.SetLocalEuler(part.Rotation);
        pivot.tag = PivotTag;
    }
}

const BodyPartData& BodyPartController::GetBodyParts(ActorList) {
    static const BodyPartData data = FromClips();
    return data;
}

} // namespace QovGameLogic
