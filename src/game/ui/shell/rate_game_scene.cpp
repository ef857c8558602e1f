/*
 * Registers the builder of the rating window under the scene name that `RateGameController` loads
 * and unloads. Both of its buttons close the window, and the one for rating calls
 * `ExternalAccessBTN` first.
 */
#include "game/kit/kit.h"
#include "game/kit/views/takes_turns.h"
#include "game/ui/shell/back_key.h"
#include "game/ui/shell/external_access_btn.h"
#include "game/ui/shell/rate_game_controller.h"

namespace QovGameLogic {
namespace {

void Rate() {
    ExternalAccessBTN::OnClick({});
    RateGameController::Hide();
}

void BuildRateGame(Scene& scene) {
    const kit::ModalParts modal = kit::Modal(scene, {.title = "RateTitle"});
    // Counts the window as on show, so `WindowTurns` opens no other until it has gone.
    modal.root.Add<kit::TakesTurns>();
    kit::Rating(modal.body, {.place = Place::Size(620, 130), .count = 5}).Award(5);
    kit::Body(modal.body, {.key = "RateText"});
    AddBackKey(kit::SecondaryButton(modal.actions,
                                    {.name = "LaterButton", .key = "RateLater", .onClick = RateGameController::Hide}));
    kit::Button(modal.actions, {.name = "RateButton", .key = "RateNow", .onClick = Rate});
}

const SceneRegistration registration{RateGameController::SceneName, BuildRateGame};

} // namespace
} // namespace QovGameLogic
