/*
 * Builds a cover that blocks input from the start but shows its scrim and spinner only after a
 * short delay.
 */
#include "game/backend/backend_controller.h"
#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

/// Most requests are over sooner, and would make the screen flicker.
constexpr float QuietSeconds = 0.3f;

// Sits on the screen and not on the node it switches, so it does not depend on that node being
// active.
class SpinnerDelay : public Component {
public:
    Ref<Node> waiting;

    void Update() override { waiting->SetActive(Time::RealNow() - m_raisedAt >= QuietSeconds); }

private:
    // Counts from construction: a lock gone after 0.2 seconds never showed the spinner, one that
    // lasts 0.3 does.
    double m_raisedAt = Time::RealNow();
};

void BuildInputLockScene(Scene& scene) {
    Node& screen = kit::Screen(scene, {.backdrop = kit::Backdrop::None, .order = kit::Order::Cover});
    kit::Blocker(screen, "InputLock");

    Node& waiting = screen.AddChild("Waiting", Place::Fill());
    waiting.SetActive(false);
    kit::Scenery(waiting, kit::Backdrop::Scrim);
    kit::Spinner(waiting, {.place = Place::Centre(180, 180)});
    kit::Enter(waiting, kit::Entrance::Fade);
    screen.Add<SpinnerDelay>().waiting = waiting;
}

const SceneRegistration registration{BackendController::loadingLockScene, BuildInputLockScene};

} // namespace
} // namespace QovGameLogic
