#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace nd::service {

/// Threads that run the service's calls in the order given. A call may wait, for the writer, the disk or a long list,
/// and here it holds up only itself: the thread that reads and writes its connection serves the others meanwhile.
class CallPool {
public:
    explicit CallPool(int threads);
    CallPool(const CallPool&) = delete;
    /// Runs every call that it took, then ends the threads.
    ~CallPool();

    /// Takes the call to run on one of the threads; false once the pool is being destroyed.
    [[nodiscard]] bool TryRun(std::function<void()> call);

private:
    void Serve();

    std::mutex m_lock;
    std::condition_variable m_arrived;
    std::deque<std::function<void()>> m_calls;
    bool m_stopping = false;
    std::vector<std::jthread> m_threads;
};

} // namespace nd::service
