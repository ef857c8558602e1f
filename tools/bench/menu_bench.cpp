#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "base/files.h"
#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "game/app/boot.h"
#include "platform/backend/service_link.h"

// The main menu: what one of its frames costs to draw, and what each of its screens costs to open.
namespace QovGameLogic::driving {
namespace {

/// Of this thread alone, so that neither software GL's workers nor a busy machine count.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// A returning player's free main menu.
Driver& AtMenu() {
    static const Files::TemporaryFolder folder;
    static Driver& driver = *[] {
        Boot({.dataFolder = folder.Root(), .seed = 1, .lockStep = true, .lessons = false});
        auto* made = new Driver;
        made->Run("until scene MainMenu");
        made->Run("tap NewStarsButton");
        made->Run("settle");
        return made;
    }();
    return driver;
}

/// By the back key, past any coach message, as a player would.
void BackToMenu(Driver& driver) {
    int frames = 0;
    driver.Until("the menu", [&] {
        if (Screen::Reach("PlayButton")) return true;
        if (++frames % 30 == 0 && !driver.TryTap("FowardButton")) driver.PressKey(Key::Back);
        return false;
    });
    driver.Run("settle");
}

void DrawMenu(benchmark::State& state) {
    Driver& driver = AtMenu();
    Window& window = driver.GetWindow();
    double worstCalls = 0, calls = 0, frames = 0;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's counter
        window.Draw();
        // Reading a pixel waits until the frame is really drawn.
        Renderer::ReadFrame({.width = 1, .height = 1});
        driver.Step();
        const auto drawn = static_cast<double>(Renderer::Stats().drawCalls);
        worstCalls = std::max(worstCalls, drawn);
        calls += drawn;
        ++frames;
    }
    state.counters["drawCalls"] = calls / frames;
    state.counters["drawCallsWorst"] = worstCalls;
}
BENCHMARK(DrawMenu)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The game's own work from a tap on the button until the screen stands ready: its scene or its target is there,
/// and nothing is still loading or waiting for the service.
void OpenScreen(benchmark::State& state, const char* button, const char* opened) {
    double worst = 0;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's counter
        Driver& driver = AtMenu();
        driver.Until(button, [button] { return Screen::Reach(button).has_value(); });
        const double began = CpuSeconds();
        driver.Tap(button);
        driver.Until(opened, [opened] {
            return (Scenes::IsLoaded(opened) || Screen::Reach(opened)) && platform::ServiceLink::IsIdle() &&
                   !Scenes::HasWaitingRequests();
        });
        const double taken = CpuSeconds() - began;
        state.SetIterationTime(taken);
        worst = std::max(worst, taken * 1e3);
        BackToMenu(driver);
    }
    state.counters["worstMs"] = worst;
}
/// The menu itself, as it comes back in place of a screen that replaced it.
void OpenMenu(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's counter
        Driver& driver = AtMenu();
        driver.Tap("CupButton");
        driver.Until("the cups", [&driver] {
            // Past the coach of a first visit.
            driver.TryTap("FowardButton");
            return Screen::Reach("BackButton").has_value();
        });
        const double began = CpuSeconds();
        driver.PressKey(Key::Back);
        driver.Until("the menu", [] {
            return Screen::Reach("PlayButton") && platform::ServiceLink::IsIdle() && !Scenes::HasWaitingRequests();
        });
        const double taken = CpuSeconds() - began;
        state.SetIterationTime(taken);
        worst = std::max(worst, taken * 1e3);
        driver.Run("settle");
    }
    state.counters["worstMs"] = worst;
}
BENCHMARK(OpenMenu)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

struct MenuScreen {
    const char *name, *button, *opened;
};

const MenuScreen Screens[] = {
    {"Places", "PlacesButton", "SceneShop"},     {"Store", "StoreButton", "StoreMenu"},
    {"Stars", "StarsButton", "CrackManager"},    {"Cups", "CupButton", "EventsScene"},
    {"Arena", "ArenaButton", "Tournament"},      {"Rivals", "RivalsButton", "Inbox"},
    {"Tricks", "TricksButton", "TricksManager"}, {"Locker", "LockerButton", "CosmeticShop"},
    {"Ranks", "RanksButton", "RankingScreen"},   {"Profile", "ProfileButton", "ProfileInfo"},
    {"Bag", "BagSlot0", "CompleteNowButton"},    {"Settings", "SettingsButton", "MusicButton"},
    {"Match", "PlayButton", "StartButton"}};

} // namespace
} // namespace QovGameLogic::driving

int main(int argc, char** argv) {
    using namespace QovGameLogic::driving;
    // The first opening of each screen is among the three measured.
    for (const MenuScreen& screen : Screens) {
        const std::string name = std::string("OpenScreen/") + screen.name;
        benchmark::RegisterBenchmark(
            name.c_str(), [screen](benchmark::State& state) { OpenScreen(state, screen.button, screen.opened); })
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
