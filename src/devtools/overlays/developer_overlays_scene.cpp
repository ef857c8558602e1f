// A scene that holds the developer overlays and test behaviours, which no game flow creates. Open it over any screen.

#include "devtools/overlays/data_test_behaviour.h"
#include "devtools/overlays/head_animation_tester.h"
#include "devtools/overlays/lines.h"
#include "devtools/overlays/test_spawn_particles.h"
#include "engine/ui/drawing.h"
#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

void BuildDeveloperOverlays(Scene& scene) {
    // With no backdrop, the screen that this scene is opened over stays in view.
    Node& screen =
        kit::Screen(scene, {.name = "DeveloperOverlays", .backdrop = kit::Backdrop::None, .order = kit::Order::Cover});
    Node& stroke = screen.AddChild("Lines", Place::Fill());
    auto& overlay = stroke.Add<lines>();
    // The drawing holds a Ref and tests it before each paint, so it draws nothing once the overlay
    // is gone. A plain reference would dangle there.
    stroke.Add<Drawing>([owner = Ref{&overlay}](Painter& painter, Vec2 size) {
        if (owner) owner->Paint(painter, size);
    });

    Node& tests = scene.AddRoot("DeveloperTests");
    // The tester's flag is false by default, which would hold the look-at switch off.
    tests.Add<HeadAnimationTester>().testHeadAnimation = true;
    tests.Add<DataTestBehaviour>();
    Node& coins = tests.AddChild("Coins");
    auto& spawn = coins.Add<TestSpawnParticles>();
    // OnEnable needs both points and spawns no coins while either is unset.
    spawn.startPoint = coins.AddChild("Start");
    spawn.startPoint->SetPosition({-0.6f, 0.5f, 0});
    spawn.endPoint = coins.AddChild("End");
    spawn.endPoint->SetPosition({0.6f, 1.8f, 0});
}

const SceneRegistration registration{"DeveloperOverlays", BuildDeveloperOverlays};

} // namespace
} // namespace QovGameLogic
