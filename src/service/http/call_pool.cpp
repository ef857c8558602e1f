/*
 * Feeds calls through one locked queue to a fixed set of threads, each looping in Serve until the
 * pool stops and the queue is empty.
 */
#include "service/http/call_pool.h"

namespace nd::service {

CallPool::CallPool(int threads) {
    for (int i = 0; i < threads; ++i) m_threads.emplace_back(&CallPool::Serve, this);
}

CallPool::~CallPool() {
    {
        const std::lock_guard guard{m_lock};
        m_stopping = true;
    }
    m_arrived.notify_all();
    // Destroying a jthread joins it, so this waits for the queued calls.
    m_threads.clear();
}

bool CallPool::TryRun(std::function<void()> call) {
    {
        const std::lock_guard guard{m_lock};
        if (m_stopping) return false;
        m_calls.push_back(std::move(call));
    }
    m_arrived.notify_one();
    return true;
}

void CallPool::Serve() {
    std::unique_lock lock{m_lock};
    while (true) {
        m_arrived.wait(lock, [this] { return m_stopping || !m_calls.empty(); });
        if (m_calls.empty()) return;
        std::function<void()> call = std::move(m_calls.front());
        m_calls.pop_front();
        // Unlocked while the call runs, so that other threads can take calls.
        lock.unlock();
        call();
        lock.lock();
    }
}

} // namespace nd::service
