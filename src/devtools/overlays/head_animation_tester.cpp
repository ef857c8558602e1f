/*
 * Compares the static HeadBehaviour::followTarget with the tester's flag on each update and
 * overwrites it when they differ.
 */
#include "devtools/overlays/head_animation_tester.h"

#include "game/characters/animation/head_behaviour.h"

namespace QovGameLogic {

void HeadAnimationTester::Update() {
    if (HeadBehaviour::followTarget != testHeadAnimation) HeadBehaviour::followTarget = testHeadAnimation;
}

} // namespace QovGameLogic
