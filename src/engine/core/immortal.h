#pragma once

#include <source_location>
#include <utility>

#include "base/process_state.h"

namespace nd {

/// The one T of the process, made on first use and never destroyed: the order in which statics are built and torn
/// down then cannot matter. Give it a type that is private to one file. For what holds no state of a run, such as
/// what registers itself before main.
template <class T>
T& Immortal() {
    static T* const instance = new T;
    return *instance;
}

/// The one T of the current run, like Immortal, which ProcessState::Reset destroys: the next use makes a new one. T
/// tells whether it is as new with `bool IsFresh()`.
template <class T>
T& PerRun(std::source_location where = std::source_location::current()) {
    static T* instance = nullptr;
    // Made afresh on first use, not by the reset, so that it meets the other statics as they start.
    static const StartState atStart{[] { delete std::exchange(instance, nullptr); },
                                    [] { return !instance || instance->IsFresh(); }, where};
    if (!instance) instance = new T;
    return *instance;
}

} // namespace nd
