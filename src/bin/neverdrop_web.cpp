#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "base/package.h"
#include "engine/render/browser_quality.h"
#include "engine/window/main_loop.h"
#include "game/app/boot.h"
#include "game/app/edition/app_events_controller.h"
#include "platform/device.h"
#ifdef ND_DEVELOPMENT
#include "game/match/combo/combo_controller.h"
#endif

// The page's program. The page gives it "--edition NAME" and "--server URL" (its own origin), and the development
// program "--seed N", "--quality LEVEL" and "--minigame NAME" too when asked; it mounts the player's stored data at
// /data, and has packed the content at /share/neverdrop.

namespace {

// clang-format off
EM_JS(void, nd_show_failure, (const char* message), {
    if (Module.showFailure) Module.showFailure(UTF8ToString(message));
});

// The name of the renderer that draws the game's WebGL. Most browsers tell the true one only through the debug
// extension, and give a mask such as "WebKit WebGL" as the plain one.
EM_JS(void, nd_read_renderer, (char* text, int size), {
    const gl = (typeof GLctx !== "undefined" && GLctx) || document.createElement("canvas").getContext("webgl2");
    const info = gl && gl.getExtension("WEBGL_debug_renderer_info");
    const name = gl ? gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER) : "";
    stringToUTF8(String(name || ""), text, size);
});
// clang-format on

QovGameLogic::LaunchOptions ReadArguments(int argc, char** argv) {
    QovGameLogic::LaunchOptions launch{.dataFolder = "/data"};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--edition") launch.edition = argv[i + 1];
        if (flag == "--server") launch.serverUrl = argv[i + 1];
#ifdef ND_DEVELOPMENT // So that a test's run can be repeated; the game draws its own seed.
        if (flag == "--seed") launch.seed = std::stoull(argv[i + 1]);
        // So that a test on a software GL can keep to the quality that it carries at speed.
        if (flag == "--quality") launch.highestQuality = std::stoi(argv[i + 1]);
#endif
    }
    return launch;
}

#ifdef ND_DEVELOPMENT
/// "--minigame speed|skill|technique" makes that the mini-game which a full combo bar earns, as the driver's `minigame`
/// does, so that a test meets the one that it plays.
void ChooseMiniGame(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string_view{argv[i]} != "--minigame") continue;
        const auto game = QovGameLogic::ParseEnum<QovGameLogic::MiniGames>(argv[i + 1]);
        if (!game) throw std::runtime_error{"--minigame is speed, skill or technique"};
        QovGameLogic::ComboController::Games = {*game};
    }
}
#endif

std::string GraphicsRenderer() {
    constexpr int Longest = 256;
    std::string text(Longest, '\0');
    nd_read_renderer(text.data(), Longest);
    text.resize(text.find('\0'));
    return text;
}

/// The browser's device is known by its renderer rather than by its memory, and a test's cap holds over both. The
/// page's choice, and the watch of its frames in the page's loop, stand in for the edition's rule of memory and its own
/// watch of the frame rate, which would otherwise lower the level a second time for the same slow frames.
void ChooseQuality(std::optional<int> highest) {
    nd::BrowserQuality::Choice choice = nd::BrowserQuality::Choose(
        {.renderer = GraphicsRenderer(), .memoryMegabytes = nd::platform::Device::Facts().memoryMegabytes});
    if (QovGameLogic::AppEventsController* edition = QovGameLogic::AppEventsController::instance()) {
        edition->IsLowDevice = choice.level == 0;
        edition->EventData.AutomaticQualityChecker = false;
    }
    if (highest) choice = nd::BrowserQuality::AtMost(std::move(choice), *highest);
    nd::BrowserQuality::Apply(std::move(choice));
}

/// Outlives every run: it lives as long as the page, as the loop goes on after main returns.
std::unique_ptr<nd::Window> window;

} // namespace

int main(int argc, char** argv) {
    try {
        if (nd::Package::List("fonts").empty()) throw std::runtime_error{"its content is missing"};
        window = std::make_unique<nd::Window>(nd::WindowDesc{.title = "Never Drop"});
        const QovGameLogic::LaunchOptions launch = ReadArguments(argc, argv);
        QovGameLogic::Boot(launch);
        ChooseQuality(launch.highestQuality);
#ifdef ND_DEVELOPMENT
        ChooseMiniGame(argc, argv);
#endif
        nd::RunMainLoop(*window);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Never Drop cannot start: %s\n", error.what());
        nd_show_failure(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
