/*
 * Runs coroutines as tasks, each with a stack of nested routines, and resumes them when their wait
 * is over. Start runs a task to its first wait. Awaiting a Wait records it on the running task,
 * while awaiting a Routine pushes that onto the stack for Resume to run next. ResumeDue and
 * ResumeEndOfFrame pick the ready tasks by different tests, then drop the ended ones. Stopping a
 * task just marks it; its frames are freed once it is dropped.
 */
#include "engine/time/routine.h"

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/immortal.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"

namespace nd {

struct RoutineTask {
    Hold<const Object> host;
    /// The started routine, then the routines that it is awaiting, innermost last.
    std::vector<Routine> calls;
    Wait wait{Wait::Kind::Frame};
    // Read for Seconds and RealSeconds only, each against its own clock.
    double dueAt = 0;
    long waitingSinceFrame = 0;
    bool ended = false;
};

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    RoutineTask* running = nullptr;

    bool IsFresh() const { return tasks.empty() && !running; }
};

Scheduler& TheScheduler() {
    return PerRun<Scheduler>();
}

/// Only Resume runs a routine's body, and it names the task first, so code inside a routine always has one.
RoutineTask& RunningTask() {
    return *TheScheduler().running; // NOLINT(clang-analyzer-core.uninitialized.UndefReturn): Resume sets it
}

// Runs the innermost routine until one suspends on a Wait. When an outer routine awaits an inner
// one that never waits, the stack goes 1, 2, 1, 0 within a single call.
void Resume(RoutineTask& task) {
    // A routine's body may start another, which nests this call, so the outer task is put back at
    // the end.
    RoutineTask* const outer = std::exchange(TheScheduler().running, &task);
    while (!task.ended) {
        const std::size_t depth = task.calls.size();
        task.calls.back().Frame().resume();
        // A deeper stack means that the routine awaited another, which runs at once. At the same
        // depth, one that is not done is waiting.
        if (task.calls.size() > depth) continue;
        if (!task.calls.back().IsDone()) break;
        task.calls.pop_back();
        if (task.calls.empty()) task.ended = true;
    }
    TheScheduler().running = outer;
}

bool IsDue(RoutineTask& task) {
    // A wait never ends here in the frame it began in, so even Seconds(0) lasts until the next.
    // WaitsForEndOfFrame has no such test: that wait can end in its own frame.
    if (task.waitingSinceFrame == Time::Frame()) return false;
    switch (task.wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::Seconds: return Time::Now() >= task.dueAt;
        case Wait::Kind::RealSeconds: return Time::RealNow() >= task.dueAt;
        case Wait::Kind::Condition: break;
    }
    try {
        return task.wait.condition();
    } catch (...) {
        // A condition that throws ends its own task and leaves the others running.
        ReportEscaped(task.host.Get());
        task.ended = true;
        return false;
    }
}

bool WaitsForEndOfFrame(RoutineTask& task) {
    return task.wait.kind == Wait::Kind::EndOfFrame;
}

void ResumeThose(bool (*isReady)(RoutineTask&)) {
    auto& tasks = TheScheduler().tasks;
    // Tasks started during the pass are appended and have already run to their first wait, so the
    // count leaves them out. The list may reallocate then, hence the index; the tasks themselves
    // stay where they are.
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        RoutineTask& task = *tasks[index];
        if (!task.ended && isReady(task)) Resume(task);
    }
    // Freeing a routine runs the destructors of its locals, which may start others: take it off the list first.
    std::vector<std::shared_ptr<RoutineTask>> ended;
    for (const auto& task : tasks) {
        if (task->ended) ended.push_back(task);
    }
    std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

} // namespace

void Wait::await_suspend(std::coroutine_handle<>) const {
    RoutineTask& task = RunningTask();
    task.wait = *this;
    task.dueAt = (kind == Kind::RealSeconds ? Time::RealNow() : Time::Now()) + seconds;
    task.waitingSinceFrame = Time::Frame();
}

Wait NextFrame() {
    return Wait{Wait::Kind::Frame};
}

Wait EndOfFrame() {
    return Wait{Wait::Kind::EndOfFrame};
}

Wait Seconds(double seconds) {
    return Wait{Wait::Kind::Seconds, seconds};
}

Wait RealSeconds(double seconds) {
    return Wait{Wait::Kind::RealSeconds, seconds};
}

// Ends the whole task, so routines that were awaiting this one are not resumed and cannot catch
// the exception.
void Routine::promise_type::unhandled_exception() {
    RoutineTask& task = RunningTask();
    ReportEscaped(self.Get() ? self.Get() : task.host.Get());
    task.ended = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame passes to `other` and is destroyed along with it.
    std::swap(m_frame, other.m_frame);
    return *this;
}

Routine::~Routine() {
    if (m_frame) m_frame.destroy();
}

void Routine::await_suspend(std::coroutine_handle<>) {
    // The task takes over the frame, and control returns to Resume, which sees the longer stack.
    RunningTask().calls.push_back(std::move(*this));
}

bool RoutineHandle::IsRunning() const {
    const auto task = m_task.lock();
    return task && !task->ended;
}

void RoutineHandle::Stop() const {
    // Only a mark, since the routine may be the one running now and its frame cannot be destroyed
    // under it.
    if (const auto task = m_task.lock()) task->ended = true;
}

RoutineHandle RoutineScheduler::Start(const Object* host, Routine routine) {
    const auto task = std::make_shared<RoutineTask>();
    task->host = host;
    task->calls.push_back(std::move(routine));
    // Listed before it first runs, so that StopAll called from its own body finds it.
    TheScheduler().tasks.push_back(task);
    Resume(*task);
    return RoutineHandle{task};
}

void RoutineScheduler::StopAll(const Object* host) {
    for (const auto& task : TheScheduler().tasks) {
        if (task->host.Get() == host) task->ended = true;
    }
}

void RoutineScheduler::ResumeDue() {
    ResumeThose(IsDue);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeThose(WaitsForEndOfFrame);
}

} // namespace nd
