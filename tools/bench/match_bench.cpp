#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <numeric>

#include "base/files.h"
#include "driver/play/exhibition.h"
#include "driver/play/player.h"
#include "engine/paint/painter.h"
#include "engine/ui/canvas.h"
#include "engine/window/window.h"
#include "game/app/boot.h"

namespace QovGameLogic::driving {
namespace {

/// Juggles, a stall, a swipe and a star's trick.
const std::vector<int> Deck{46, 55, 166, 56, 47};

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Of this thread alone, so that neither software GL's workers nor a busy machine count.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Report(benchmark::State& state, const std::string& name, std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    state.counters[name + "Mean"] =
        std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    state.counters[name + "P99"] = samples[samples.size() * 99 / 100];
    state.counters[name + "Worst"] = samples.back();
}

/// A game that stands at the start of a fresh match.
Driver& AtKickOff() {
    static const Files::TemporaryFolder folder;
    static Driver& driver = *[] {
        Boot({.dataFolder = folder.Root(),
              .edition = "offline",
              .seed = 1,
              .lockStep = true,
              .lessons = false,
              .firstScene = "GameScene"});
        return new Driver;
    }();
    OpenExhibition(Deck);
    driver.Wait(1);
    return driver;
}

/// The game's own work in each frame of a match, in milliseconds, with no GL: without and with painting the HUD.
void PlayMatch(benchmark::State& state) {
    std::vector<double> frames;
    Painter painter;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's counter
        state.PauseTiming();
        Driver& driver = AtKickOff();
        state.ResumeTiming();
        const auto paint = [&] {
            painter.Reset(0.5f);
            for (Canvas* canvas : state.range(0) ? Canvas::Sorted() : std::vector<Canvas*>{})
                PaintCanvas(*canvas, painter);
        };
        // In the game the HUD's warm-up is painted behind the loading curtain, before the first touch.
        paint();
        double last = CpuMilliseconds();
        const auto lap = [&] {
            paint();
            const double now = CpuMilliseconds();
            frames.push_back(now - std::exchange(last, now));
        };
        Player(driver, {.skill = Skill::Human, .beforeFrame = lap}).Play();
    }
    Report(state, "cpu", frames);
    state.counters["timesRealTime"] = 1000.0 / 60 / state.counters["cpuMean"];
}
BENCHMARK(PlayMatch)->ArgName("painted")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

/// Whole frames of the first match that is drawn, at 540 x 960: a first-use hitch shows as the worst.
void DrawMatch(benchmark::State& state) {
    std::vector<double> frames, cpu, drawCalls;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's counter
        Driver& driver = AtKickOff();
        const auto draw = [&driver] {
            driver.GetWindow().Draw();
            // Reading a pixel waits until the frame is really drawn.
            Renderer::ReadFrame({.width = 1, .height = 1});
        };
        // The loading curtain hides the first frames.
        for (int frame = 0; frame < 10; ++frame) {
            draw();
            driver.Step();
        }
        double last = WallMilliseconds();
        const auto lap = [&] {
            const double before = CpuMilliseconds();
            draw();
            cpu.push_back(CpuMilliseconds() - before);
            const double now = WallMilliseconds();
            frames.push_back(now - std::exchange(last, now));
            drawCalls.push_back(Renderer::Stats().drawCalls);
        };
        Player(driver, {.skill = Skill::Human, .beforeFrame = lap}).Play();
    }
    Report(state, "frame", frames);
    Report(state, "drawCpu", cpu);
    Report(state, "drawCalls", drawCalls);
}
BENCHMARK(DrawMatch)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace QovGameLogic::driving

BENCHMARK_MAIN();
