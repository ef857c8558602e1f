/*
 * Brings in a skip button after a delay of `skiptime` and leads to `NextScene`, whether the
 * animation ends or the player skips it.
 */
#include "game/ui/shell/cinematics_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "game/app/transition/loading_controller.h"

namespace QovGameLogic {
namespace {

constexpr float FadeSeconds = 0.5f;

} // namespace

void CinematicsController::Start() {
    skip->node().GetOrAdd<Group>().alpha = 0;
    After(skiptime, Guard(this, [this] {
              Fade(skip->node(), 1, FadeSeconds);
              buttonActive = true;
          }));
}

// Until the delay has passed, the button is merely transparent, so early clicks are dropped here.
void CinematicsController::OnClickSkip() {
    if (buttonActive) OnFinishAnimation();
}

void CinematicsController::OnFinishAnimation() {
    if (!NextScene.empty()) LoadingController::AnimationIn(NextScene);
}

} // namespace QovGameLogic
