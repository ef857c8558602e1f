#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/files.h"
#include "driver/command.h"
#include "game/app/boot.h"

using namespace QovGameLogic;
using namespace QovGameLogic::driving;

namespace {

struct Options {
    LaunchOptions launch{.title = "Development", .lockStep = true, .development = true};
    // A script plays as a player would.
    DriverOptions driver{.failOnRefusals = true};
    std::string script;
    /// Set by a kill, which replaces the process and goes on with the same standard input.
    int linesDone = 0;
    bool ownsDataFolder = false;
};

void DeclareFlags(CLI::App& app, Options& options) {
    const auto readSize = [&options](const std::pair<int, int>& size) {
        std::tie(options.driver.width, options.driver.height) = size;
    };
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("script", options.script, "The script; standard input when left out")->check(CLI::ExistingFile);
    app.add_option("--data", options.launch.dataFolder, "The player's data folder; a fresh one when left out");
    app.add_option("--seed", options.driver.seed, "Seeds the game and the driver")->capture_default_str();
    app.add_option("--edition", options.launch.edition, EditionsHelp)->check(CLI::IsMember(Editions));
    app.add_option("--server", options.launch.serverUrl, "A service's URL, in place of the built-in one");
    app.add_option("--title", options.launch.title, "The service's title")->capture_default_str();
    app.add_option("--language", options.launch.language, "en or pt-BR");
    app.add_option("--lessons", options.launch.lessons, "on, or off to skip the intro and every lesson");
    app.add_option("--scene", options.launch.firstScene, "Start in this scene");
    app.add_option("--quality", options.launch.highestQuality, "The highest quality level of the 3D picture, 0 to 5")
        ->check(CLI::Range(0, 5));
    app.add_option("--fps", options.driver.framesPerSecond)->check(CLI::Range(10, 1000))->capture_default_str();
    app.add_option_function<std::pair<int, int>>("--size", readSize, "The window's shape, as WxH (540x960)")
        ->delimiter('x');
    const auto readSafe = [&options](const std::pair<int, int>& pixels) {
        std::tie(options.driver.safeTop, options.driver.safeBottom) = pixels;
    };
    app.add_option_function<std::pair<int, int>>("--safe", readSafe,
                                                 "Pixels kept by the device at the top and bottom, as TOP,BOTTOM")
        ->delimiter(',');
    app.add_flag_callback(
        "--verbose", [] { Log::SetPrintLevel(Log::Level::Info); }, "Print the whole log");
    app.add_option("--lines-done", options.linesDone)->group("");
    app.add_flag("--owns-data", options.ownsDataFolder)->group("");
}

/// A data folder keeps its own date, so that time never runs backward between two runs on it.
class VirtualCalendar {
public:
    explicit VirtualCalendar(const LaunchOptions& launch) : m_file{launch.dataFolder / "driver-clock"} {
        // The middle of a day in the middle of a week, so that a short run meets no rollover by chance.
        const DateTime start{2027, 3, 10, 12};
        const std::optional<std::int64_t> stored = ParseInt64(Files::Read(m_file).value_or(""));
        WallClock::Freeze(!launch.serverUrl.empty() ? WallClock::UtcNow() : stored ? DateTime{*stored} : start);
    }
    void Save() const { Files::Replace(m_file, ToText(WallClock::UtcNow().Ticks())); }

private:
    std::filesystem::path m_file;
};

/// Reads byte by byte, so that the process that follows a kill finds the rest of the script.
bool ReadLine(std::string& line) {
    line.clear();
    char byte = 0;
    while (read(STDIN_FILENO, &byte, 1) == 1) {
        if (byte == '\n') return true;
        line += byte;
    }
    return !line.empty();
}

[[noreturn]] void StartAgain(std::vector<std::string> arguments, const Options& options, Words& moreFlags) {
    arguments.insert(arguments.end(), {"--data", options.launch.dataFolder, "--lines-done", ToText(options.linesDone)});
    if (options.ownsDataFolder) arguments.push_back("--owns-data");
    while (!moreFlags.IsEmpty()) arguments.push_back(moreFlags.Next());
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    std::fflush(nullptr);
    closefrom(STDERR_FILENO + 1);
    execv("/proc/self/exe", pointers.data());
    throw Failure{"cannot start again"};
}

/// Plays the script until it ends, or until a "restart", whose flags it gives back. A "kill" ends the process as a
/// crash would, and another one goes on with the script.
std::optional<Words> PlayScript(Options& options, const std::vector<std::string>& arguments,
                                const VirtualCalendar& calendar) {
    Driver driver{options.driver};
    driver.Step();
    for (std::string line; ReadLine(line);) {
        ++options.linesDone;
        Words words{line};
        if (words.Take("restart")) return words;
        if (words.Take("kill")) {
            calendar.Save();
            StartAgain(arguments, options, words);
        }
        try {
            driver.Run(line);
        } catch (const std::exception& error) {
            throw Failure{
                Format("line {0}: {1}: {2}\n{3}", options.linesDone, line, error.what(), CurrentState().Dump())};
        }
    }
    return std::nullopt;
}

/// A restart's flags apply from then on, over those that the program was given, and a kill passes them on.
void TakeFlags(CLI::App& app, Words& flags, std::vector<std::string>& arguments) {
    std::vector<std::string> given;
    while (!flags.IsEmpty()) given.push_back(flags.Next());
    arguments.insert(arguments.end(), given.begin(), given.end());
    std::reverse(given.begin(), given.end());
    app.parse(given);
}

/// Plays one run of the game: from its boot to the end of the script, or to a restart, after which it quits as a
/// player would. True when the script goes on in another run.
bool DriveOnce(Options& options, CLI::App& app, std::vector<std::string>& arguments) {
    options.launch.seed = options.driver.seed;
    const VirtualCalendar calendar{options.launch};
    std::optional<Words> restart;
    try {
        Boot(options.launch);
        restart = PlayScript(options, arguments, calendar);
    } catch (...) {
        calendar.Save();
        Application::Shutdown();
        throw;
    }
    // Before the shutdown, which lets the clock run free again.
    calendar.Save();
    Application::Shutdown();
    if (restart) TakeFlags(app, *restart, arguments);
    return restart.has_value();
}

int Drive(Options& options, CLI::App& app, std::vector<std::string> arguments) {
    if (!options.script.empty() && options.linesDone == 0) dup2(open(options.script.c_str(), O_RDONLY), STDIN_FILENO);
    try {
        while (DriveOnce(options, app, arguments)) {
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace

// Before the try, only a mistake in declaring the flags throws, and that should stop the program at once.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    Options options;
    CLI::App app{"Plays Never Drop from a script. The script language is in docs/driving.md.", "neverdrop-drive"};
    DeclareFlags(app, options);
    CLI11_PARSE(app, argc, argv);

    if (options.launch.dataFolder.empty()) {
        options.launch.dataFolder = std::filesystem::temp_directory_path() / Format("neverdrop-drive-{0}", getpid());
        std::filesystem::remove_all(options.launch.dataFolder);
        options.ownsDataFolder = true;
    }
    const int status = Drive(options, app, {argv, argv + argc});
    if (options.ownsDataFolder) std::filesystem::remove_all(options.launch.dataFolder);
    return status;
}
