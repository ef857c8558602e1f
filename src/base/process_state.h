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
    /// A callback is put back as it was, and counts as fresh while it is set or unset as it was.
    template <class R, class... Arguments>
    explicit StartState(std::function<R(Arguments...)>& state,
                        std::source_location where = std::source_location::current())
        : StartState{[&state, start = state] { state = start; },
                     [&state, set = static_cast<bool>(state)] { return static_cast<bool>(state) == set; }, where} {}
    /// A list that starts empty, such as an event: it is put back empty.
    template <class T>
    requires(!std::equality_comparable<T>) && requires(T& list) {
        list.Clear();
        { list.IsEmpty() } -> std::convertible_to<bool>;
    }
    explicit StartState(T& state, std::source_location where = std::source_location::current())
        : StartState{[&state] { state.Clear(); }, [&state] { return state.IsEmpty(); }, where} {}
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
