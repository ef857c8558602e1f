/*
 * Starts the game: declares the flags, parses them straight into the launch options and the window
 * description, then opens the window, boots the game and runs the main loop until it returns. A
 * standard exception on that way ends as a line on stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/package.h"
#include "engine/window/main_loop.h"
#include "game/app/boot.h"
#ifdef ND_DEVELOPMENT
#include "devtools/authoring/authoring_folders.h"
#endif

// Before the try, only a mistake in declaring the flags throws, and that should stop the program at once.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    QovGameLogic::LaunchOptions launch;
    nd::WindowDesc window{.title = "Never Drop"};

    CLI::App app{"Never Drop: keep the ball in the air. The mouse is your finger, and Escape goes back.", "neverdrop"};
    app.set_version_flag("--version", std::string{nd::Package::Version()});
    // The flags write into launch and window by reference, so what these hold before the parse is
    // the default.
    app.add_option("--data", launch.dataFolder, "Keep the player's data in this folder")->type_name("DIR");
    app.add_option("--server", launch.serverUrl, "Play on this service, not the built-in one")->type_name("URL");
    app.add_option("--title", launch.title, "The title that the service runs")->type_name("NAME");
    app.add_option("--edition", launch.edition, QovGameLogic::EditionsHelp)
        ->check(CLI::IsMember(QovGameLogic::Editions))
        ->capture_default_str();
    app.add_flag("--fullscreen", window.fullscreen, "Fill the display");
    app.add_flag_callback(
        "--verbose", [] { nd::Log::SetPrintLevel(nd::Log::Level::Info); }, "Print the whole log");
#ifdef ND_DEVELOPMENT
    launch.development = true;
    // Set before the parse, so --title still overrides it.
    launch.title = "Development";
    launch.toolScenes = {"DebugTool"};
    QovGameLogic::authoring::inDesignersFolder = true;
    app.add_option("--scene", launch.firstScene, "Start in this scene")->type_name("NAME");
#endif
    // Returns from main by itself on a bad flag, and also after --help or --version.
    CLI11_PARSE(app, argc, argv);

    try {
        // Checked before the window opens, so missing content is told without one appearing.
        if (nd::Package::List("fonts").empty())
            throw std::runtime_error{"its content is missing from " + nd::Package::Root().string()};
        nd::Window opened{window};
        QovGameLogic::Boot(launch);
        nd::RunMainLoop(opened);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Never Drop cannot start: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
