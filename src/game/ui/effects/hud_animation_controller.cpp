/*
 * Shrinks the node and makes it transparent on waking, then springs it to its own scale and full
 * opacity.
 */
#include "game/ui/effects/hud_animation_controller.h"

#include "engine/ui/group.h"

namespace QovGameLogic {

void HUDAnimationController::Wake() {
    if (!IsEnabled()) return;
    _finalScale = node().LocalScale();
    node().SetLocalScale(*_finalScale * initialScale);
    node().GetOrAdd<Group>().alpha = 0;
}

void HUDAnimationController::Start() {
    // Unset when the component was disabled on waking; the node was then never hidden.
    if (!_finalScale) return;
    Tween::Scale(node(), *_finalScale, animTime).With(Ease::OutElastic).Delay(delayTime);
    Fade(node(), 1, animTime).With(Ease::OutElastic).Delay(delayTime);
}

} // namespace QovGameLogic
