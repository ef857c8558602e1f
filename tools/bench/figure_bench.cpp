#include <benchmark/benchmark.h>

#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/characters/figure.h"

namespace QovGameLogic {
namespace {

/// A whole character with its animator and pivots, once its items have been made.
void DressFigure(benchmark::State& state) {
    const CosmeticProfile look = *StarLook("Pirelvo");
    CosmeticController::NewCharacter(look, false, false).Destroy();
    for (auto _ : state) {
        CosmeticController::NewCharacter(look, false, false).Destroy();
        Application::Step(0);
    }
}
BENCHMARK(DressFigure)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace QovGameLogic

BENCHMARK_MAIN();
