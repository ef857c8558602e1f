/*
 * Carries out what a component asks for itself. Enabling and destruction go to `Lifecycle`, and
 * routines to `RoutineScheduler` with the component as their host, while flags here record its
 * state.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/scene/lifecycle.h"
#include "engine/scene/node.h"
#include "engine/time/routine_scheduler.h"

namespace nd {
namespace {

// Both parameters are taken by value, so that they live in the coroutine through the wait.
Routine CallAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // Without a node, as in a constructor, only the flag is kept.
    if (m_node.Get()) Lifecycle::Refresh(*this);
}

void Component::DestroyComponent() {
    Lifecycle::Doom(*this);
}

bool Component::IsDoomed() const {
    return m_doomed || node().IsDoomed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_dying || !node().IsActiveInHierarchy()) return {};
    // Set before the start, which already runs the routine to its first wait: a `StopAllRoutines`
    // from inside it must find the flag.
    m_hostsRoutines = true;
    return RoutineScheduler::Start(this, std::move(routine));
}

RoutineHandle Component::After(float seconds, Action action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    // A component that has started no routine since the last stop skips the scheduler.
    if (std::exchange(m_hostsRoutines, false)) RoutineScheduler::StopAll(this);
}

std::string Component::Describe() const {
    const char* const mangled = typeid(*this).name();
    // The demangled name is allocated with malloc, hence `std::free`. It is null on failure, and
    // the raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> type{abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free};
    return std::string{type ? type.get() : mangled} + " on " + node().Describe();
}

} // namespace nd
