#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/window/window.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/characters/figure.h"
#include "game/characters/locations/scenery.h"

namespace QovGameLogic {
namespace {

/// A star and a ball in the busiest scenery, at 540 x 960 and at the quality level given.
void DrawStarInStadium(benchmark::State& state) {
    Window window({.offscreen = true});
    Quality::SetLevel(static_cast<int>(state.range(0)));
    Node& world = Node::Create("World");
    Scenery::Add(world, "FranceStadelmoor", TimeOfDay::Night);
    CreateActorModel("Dravik", &world).SetLocalEuler({0, 180, 0});
    AddBallModel(world).node().SetPosition({0.4f, 0.7f, -0.3f});
    AddMainCamera(world).Aim({0, 1.4f, -3.1f}, {0, 1, 0});
    Application::Step(0);
    window.Capture();

    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's counter
        window.Draw();
        // Reading a pixel waits until the frame is really drawn.
        Renderer::ReadFrame({.width = 1, .height = 1});
    }
    state.counters["drawCalls"] = Renderer::Stats().drawCalls;
    state.counters["triangles"] = Renderer::Stats().triangles;
    world.Destroy();
    Application::Step(0);
}
BENCHMARK(DrawStarInStadium)->Arg(0)->Arg(2)->Arg(5)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A whole character with its animator and pivots, once its items have been made.
void DressFigure(benchmark::State& state) {
    const CosmeticProfile look = *StarLook("Pirelvo");
    CosmeticController::NewCharacter(look, false, false).Destroy();
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's counter
        CosmeticController::NewCharacter(look, false, false).Destroy();
        Application::Step(0);
    }
}
BENCHMARK(DressFigure)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace QovGameLogic

BENCHMARK_MAIN();
