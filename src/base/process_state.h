#pragma once

#include <concepts>
#include <functional>
#include <source_location>
#include <string>
#include <vector>

namespace nd {

/// Registers one piece of process-wide state with its fresh start, so that ProcessState::Reset can put it back and
/// ProcessState::Changed can tell when it is not. Declare it right beside the static, which then cannot be forgotten:
///
///     static inline int coins = 0;
///     static inline const StartState coinsAtStart{coins};
///
/// Meant for statics: one that is destroyed, as a test's local may be, leaves the registry.
class StartState {
public:
    /// Keeps a copy of the state as it is now, at its declaration, to return to.
    template <class T>
    requires std::copyable<T> && std::equality_comparable<T>
    explicit StartState(T& state, std::source_location where = std::source_location::current())
        : StartState{[&state, start = state] { state = start; }, [&state, start = state] { return state == start; },
                     where} {}
    /// For state that cannot be copied or compared: how to put it back, and how to tell that it is fresh.
    StartState(std::function<void()> reset, std::function<bool()> isFresh,
               std::source_location where = std::source_location::current());
    StartState(const StartState&) = delete;
    StartState& operator=(const StartState&) = delete;
    ~StartState();

private:
    int m_id;
};

namespace ProcessState {

/// Puts every registered state back, the latest registered first, as statics would be destroyed.
void Reset();
/// Where each registered state that differs from its fresh start is declared, as "file:line".
[[nodiscard]] std::vector<std::string> Changed();

} // namespace ProcessState
} // namespace nd
