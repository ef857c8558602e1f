#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <chrono>

#include "base/files.h"
#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "game/app/boot.h"
#include "game/app/start_up/loading_settings_controller.h"
#include "game/data/mobile_save_manager.h"
#include "platform/backend/service_link.h"

// The work between the end of the logo and a main menu that answers touches: frames run back to back, undrawn.
namespace QovGameLogic {
namespace {

bool MenuIsUsable() {
    return Scenes::IsLoaded("MainMenu") && platform::ServiceLink::IsIdle() && !Scenes::HasWaitingRequests() &&
           !driving::Screen::Targets().empty();
}

double SecondsToMenu(const Files::Path& dataFolder) {
    Boot({.dataFolder = dataFolder, .lockStep = true, .lessons = false});
    MobileSaveManager::RequestMobileSavePermission();
    // With the lessons on, a first start would end in the intro.
    Scenes::OnLoaded().Add(Application::WholeRun(), [](const std::string&, LoadMode) {
        if (auto* loading = FindComponent<LoadingSettingsController>()) loading->acessingTutorial = false;
    });
    driving::Driver driver;
    driver.Until("the logo's end", [] { return Scenes::IsPresent("InitialSettings"); });
    const auto began = std::chrono::steady_clock::now();
    driver.Until("the main menu", MenuIsUsable);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - began;
    Application::Shutdown();
    return taken.count();
}

/// A game boots once in its life, so each start gets a process of its own. Nothing when that one fails.
std::optional<double> MeasureStart(const Files::Path& dataFolder) {
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    double seconds = 0;
    const pid_t child = fork();
    if (child == 0) {
        seconds = SecondsToMenu(dataFolder);
        _exit(write(channel[1], &seconds, sizeof seconds) < 0);
    }
    close(channel[1]);
    const bool measured = read(channel[0], &seconds, sizeof seconds) == sizeof seconds;
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return measured ? std::optional(seconds) : std::nullopt;
}

void LogoToMenu(benchmark::State& state, bool firstStart) {
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's counter
        const Files::TemporaryFolder folder;
        if (!firstStart) MeasureStart(folder.Root());
        const std::optional<double> seconds = MeasureStart(folder.Root());
        if (!seconds) return state.SkipWithError("The game did not reach its menu");
        state.SetIterationTime(*seconds);
    }
}

BENCHMARK_CAPTURE(LogoToMenu, FirstStart, true)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LogoToMenu, LaterStart, false)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace QovGameLogic

BENCHMARK_MAIN();
