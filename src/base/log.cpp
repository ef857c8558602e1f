/*
 * Prints messages to standard error and keeps the latest ones in memory. Every level goes through
 * Write, which prints first and then stores; Fault also adds its message to a second list that
 * TakeFaults empties. All of them share one State, whose mutex guards the two lists.
 */
#include "base/log.h"

#include "base/process_state.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <deque>
#include <mutex>
#include <utility>

namespace nd::Log {
namespace {

// Limits both lists, in opposite ways: `recent` drops its oldest line, while `faults` keeps the
// first 200 and takes no more.
constexpr std::size_t KeptLines = 200;

struct State {
    State() {
        printer.set_pattern("%^%l%$: %v");
        // This filters printing only; an Info line still reaches `recent`.
        printer.set_level(spdlog::level::warn);
    }

    std::mutex mutex;
    std::deque<std::string> recent;
    std::vector<std::string> faults;
    // The sink does its own locking, so Write can print without holding the mutex. Lines from two
    // threads may therefore be stored in another order than they were printed.
    spdlog::logger printer{"neverdrop", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
};

State& TheState() {
    // Outlives every run: never destroyed, as other statics log from their destructors. What a run leaves in it is
    // put back below.
    static State* const state = new State;
    return *state;
}

/// The latest lines are the run's. The faults stay until they are taken, and the level is the program's.
const StartState recentAtStart{[] {
                                   const std::scoped_lock lock{TheState().mutex};
                                   TheState().recent.clear();
                               },
                               [] {
                                   const std::scoped_lock lock{TheState().mutex};
                                   return TheState().recent.empty();
                               }};

void Write(spdlog::level::level_enum level, std::string_view message) {
    State& state = TheState();
    state.printer.log(level, message);
    const std::scoped_lock lock{state.mutex};
    const spdlog::string_view_t name = spdlog::level::to_string_view(level);
    state.recent.emplace_back(std::string{name.data(), name.size()}.append(": ").append(message));
    if (state.recent.size() > KeptLines) state.recent.pop_front();
}

} // namespace

void Info(std::string_view message) {
    Write(spdlog::level::info, message);
}

void Warn(std::string_view message) {
    Write(spdlog::level::warn, message);
}

void Error(std::string_view message) {
    Write(spdlog::level::err, message);
}

void Fault(std::string_view message) {
    Write(spdlog::level::critical, message);
    State& state = TheState();
    // Taken only after Write has returned, as Write locks the same mutex and it cannot be locked
    // twice by one thread.
    const std::scoped_lock lock{state.mutex};
    if (state.faults.size() < KeptLines) state.faults.emplace_back(message);
}

std::vector<std::string> TakeFaults() {
    State& state = TheState();
    const std::scoped_lock lock{state.mutex};
    return std::exchange(state.faults, {});
}

std::vector<std::string> Recent() {
    State& state = TheState();
    const std::scoped_lock lock{state.mutex};
    return {state.recent.begin(), state.recent.end()};
}

void SetPrintLevel(Level level) {
    // Indexed by Level, so the order must match that enumeration. Faults are logged as critical,
    // above all three, and are printed at every setting.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    TheState().printer.set_level(Levels[static_cast<int>(level)]);
}

} // namespace nd::Log
