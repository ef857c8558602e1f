/*
 * Runs BuiltInService on one worker thread behind a queue of jobs. Send queues a request and has
 * its response posted to the Mailbox, while Exchange queues one and blocks until the queue is
 * empty. One mutex guards the queue, and one condition variable serves both the worker, which
 * waits for jobs, and the callers that wait for idleness.
 */
#include "platform/backend/built_in_door.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/mailbox.h"
#include "platform/backend/built_in_service.h"

namespace nd::platform {
namespace {

class BuiltInDoor : public ServiceDoor {
public:
    explicit BuiltInDoor(BuiltInOptions options) : m_service(std::move(options)) {
        // Opening takes a moment, which passes behind the logo.
        Queue([this] { Handle({.method = "GET", .path = protocol::Route::Health}); });
        m_worker = std::thread([this] { Work(); });
    }

    ~BuiltInDoor() override {
        // The empty job goes behind those already queued, so the worker runs them all before it
        // returns and join ends.
        Queue(nullptr);
        m_worker.join();
    }

    void Send(protocol::Request request, Receiver receiver) override {
        Queue([this, request = std::move(request), receiver = std::move(receiver)] {
            // Handle runs on the worker while the lambda is being made; only the receiver's call
            // goes through the Mailbox.
            Mailbox::Post([receiver, response = Handle(request)] { receiver(response); });
        });
    }

    void WaitUntilIdle() override {
        std::unique_lock lock(m_mutex);
        // Receivers may still be waiting in the Mailbox when this returns.
        m_changed.wait(lock, [this] { return m_jobs.empty(); });
    }

    protocol::Response Exchange(const protocol::Request& request) override {
        protocol::Response response;
        // Capturing by reference works because the wait below outlasts the job.
        Queue([&] { response = Handle(request); });
        WaitUntilIdle();
        return response;
    }

private:
    /// An empty job ends the worker.
    using Job = std::function<void()>;

    void Queue(Job job) {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        // Waking just one thread could pick a caller that waits for idleness and leave the worker
        // asleep.
        m_changed.notify_all();
    }

    /// A job stays in the queue while it runs, so that an empty queue means idle.
    void Work() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [this] { return !m_jobs.empty(); });
            const Job job = std::move(m_jobs.front());
            if (!job) return;
            lock.unlock();
            job();
            lock.lock();
            m_jobs.pop_front();
            m_changed.notify_all();
        }
    }

    protocol::Response Handle(const protocol::Request& request) { return m_service.Handle(request); }

    /// Only the worker touches it.
    BuiltInService m_service;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    std::thread m_worker;
};

} // namespace

std::unique_ptr<ServiceDoor> OpenBuiltInDoor(BuiltInOptions options) {
    return std::make_unique<BuiltInDoor>(std::move(options));
}

} // namespace nd::platform
