#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace nd {

struct RoutineTask;

/// What a routine can `co_await`. Made by the functions below.
class Wait {
public:
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Condition };

    explicit Wait(Kind waitKind, double length = 0) : kind{waitKind}, seconds{length} {}
    explicit Wait(std::function<bool()> test) : kind{Kind::Condition}, condition{std::move(test)} {}

    [[nodiscard]] bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}

    Kind kind;
    double seconds = 0;
    std::function<bool()> condition;
};

[[nodiscard]] Wait NextFrame();
[[nodiscard]] Wait EndOfFrame();
/// Scaled time. At least one frame passes.
[[nodiscard]] Wait Seconds(double seconds);
[[nodiscard]] Wait RealSeconds(double seconds);

/// Goes straight on when the condition already holds; otherwise tests it once a frame.
template <class F>
[[nodiscard]] Wait Until(F condition) {
    // GCC 12 destroys a lambda's captures twice inside a co_await. A routine's locals outlive the wait anyway.
    static_assert(std::is_trivially_copyable_v<F>, "capture by reference");
    return Wait{std::function<bool()>{condition}};
}

template <class F>
[[nodiscard]] Wait While(F condition) {
    return Until([condition] { return !condition(); });
}

/// A coroutine that runs over many frames. It does nothing until Component::StartRoutine takes it, or another
/// routine awaits it. Take parameters by value: references would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        /// A method of a component keeps that component's memory, so it may run on another host and outlive it.
        template <class Self, class... Rest, class = std::enable_if_t<std::is_convertible_v<Self&, const Object&>>>
        explicit promise_type(Self& object, const Rest&...) : self{&object} {}

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Hold<const Object> self;
    };

    Routine(Routine&& other) noexcept : m_frame{std::exchange(other.m_frame, nullptr)} {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    [[nodiscard]] bool await_ready() const { return !m_frame; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}

    [[nodiscard]] bool IsDone() const { return m_frame.done(); }
    [[nodiscard]] std::coroutine_handle<> Frame() const { return m_frame; }

private:
    explicit Routine(std::coroutine_handle<> frame) : m_frame{frame} {}

    std::coroutine_handle<> m_frame;
};

/// A started routine. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RoutineTask>& task) : m_task{task}, m_started{true} {}

    [[nodiscard]] bool IsRunning() const;
    [[nodiscard]] bool WasStarted() const { return m_started; }
    /// Harmless when it has ended. From inside the routine itself, it ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> m_task;
    bool m_started = false;
};

} // namespace nd
