#include "platform/backend/built_in_door.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/core/mailbox.h"
#include "service/service.h"

namespace nd::platform {
namespace {

/// Tells a damaged file from a full disk or a newer schema, which must leave the database where it is.
bool SaysDatabaseIsDamaged(std::string_view message) {
    return Contains(message, "is damaged") || Contains(message, "not a database") || Contains(message, "malformed");
}

std::unique_ptr<service::Service> OpenService(const BuiltInOptions& builtIn) {
    // Only the owner of this machine plays here, so the stand-in shop and sign-in are taken at their word.
    const service::ServiceOptions options{.databaseFile = builtIn.databaseFile,
                                          .title = builtIn.title,
                                          .seed = builtIn.seed,
                                          .honourPurchases = true,
                                          .honourOutsideIdentities = true,
                                          .syncToDisk = builtIn.syncToDisk};
    try {
        return std::make_unique<service::Service>(options);
    } catch (const std::exception& failure) {
        if (!SaysDatabaseIsDamaged(failure.what())) throw;
    }
    for (const char* part : {"", "-wal", "-shm"}) {
        const std::filesystem::path file = builtIn.databaseFile.string() + part;
        if (Files::Exists(file)) Files::SetAside(file);
    }
    return std::make_unique<service::Service>(options);
}

class BuiltInDoor : public ServiceDoor {
public:
    explicit BuiltInDoor(BuiltInOptions options) : m_options(std::move(options)) {
        // Opening takes a moment, which passes behind the logo.
        Queue([this] { Handle({.method = "GET", .path = protocol::Route::Health}); });
        m_worker = std::thread([this] { Work(); });
    }

    ~BuiltInDoor() override {
        Queue(nullptr);
        m_worker.join();
    }

    void Send(protocol::Request request, Receiver receiver) override {
        Queue([this, request = std::move(request), receiver = std::move(receiver)] {
            Mailbox::Post([receiver, response = Handle(request)] { receiver(response); });
        });
    }

    void WaitUntilIdle() override {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_jobs.empty(); });
    }

    protocol::Response Exchange(const protocol::Request& request) override {
        protocol::Response response;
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

    protocol::Response Handle(const protocol::Request& request) {
        try {
            if (!m_service) m_service = OpenService(m_options);
        } catch (const std::exception& failure) {
            Log::Error(Format("The built-in service cannot start: {}", failure.what()));
            return Unanswered(failure.what());
        }
        return m_service->Handle(request);
    }

    BuiltInOptions m_options;
    /// Only the worker touches it.
    std::unique_ptr<service::Service> m_service;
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
