/*
 * Runs HTTP transfers with libcurl, either on the calling thread through Perform or on a pool of
 * worker threads through Send. Send keeps the callback on the main thread and queues the request
 * under an id; a worker transfers it and posts the response to the mailbox, where the id finds the
 * callback again. Destroying the client stops running transfers, and callbacks that have not run
 * by then never do.
 */
#include "platform/http_client.h"

#include "base/package.h"
#include "base/text.h"
#include "engine/core/mailbox.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace nd::platform {
namespace {

/// Picture addresses come from other players, so a reply must not be able to fill the memory.
constexpr std::size_t LargestBody = 32 << 20;
constexpr long ConnectSeconds = 15;
constexpr long MostRedirects = 5;

// Returning less than `count` makes libcurl end the transfer with a write error, so a body that
// would pass LargestBody fails as a whole and is not cut short.
std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > LargestBody) return 0;
    body.append(bytes, count);
    return count;
}

// Anything but 0 makes libcurl abort the transfer, which lets a stop request end one that is under
// way.
int AbortWhenStopped(void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(token)->stop_requested();
}

/// The calling thread's handle, cleared of its last request but still holding its connections.
CURL* FreshHandle() {
    // A static local is set up once even when several threads arrive together, and before any of
    // them makes its handle.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    thread_local const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    // Keeps libcurl from using signals for its time-outs, which does not go with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // libcurl calls the progress function only with this at 0; otherwise AbortWhenStopped would
    // never run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, Format("NeverDrop/{0}", Package::Version()).c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopped);
    return curl;
}

void Describe(CURL* curl, const HttpRequest& request) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    if (request.method == "GET") {
        // Only GET follows redirects. For other methods a 302 comes back as it is, and Transfer
        // reports it as an error.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        return;
    }
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // The explicit size lets a body contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    // libcurl does not copy this body, so the request must live until the transfer is over.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
}

HttpResponse Transfer(const HttpRequest& request, std::stop_token stop) {
    HttpResponse response;
    CURL* curl = FreshHandle();
    Describe(curl, request);
    curl_slist* headers = nullptr;
    for (const std::string& line : request.headers) headers = curl_slist_append(headers, line.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    const CURLcode outcome = curl_easy_perform(curl);
    // libcurl only borrows the list, so it is freed after the transfer and before either return.
    curl_slist_free_all(headers);
    // Whatever part of the body had arrived is dropped. An error status, by contrast, keeps its
    // body beside the error text.
    if (outcome != CURLE_OK) return {.error = curl_easy_strerror(outcome)};

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (status >= 300) response.error = Format("HTTP status {0}", status);
    return response;
}

} // namespace

// The callbacks and the last id belong to the main thread and need no lock. The queue and the
// count are shared with the workers and are touched only under `m_mutex`.
class HttpClient::Workers {
public:
    explicit Workers(int count) {
        for (int i = 0; i < count; ++i) m_threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    }

    ~Workers() {
        // All are told to stop before the first is joined, so their endings overlap. The joins
        // come when `m_threads` is destroyed.
        for (std::jthread& thread : m_threads) thread.request_stop();
    }

    void Add(HttpRequest request, Callback onReply) {
        m_callbacks->emplace(++m_lastId, std::move(onReply));
        const std::scoped_lock lock{m_mutex};
        m_queue.push_back({m_lastId, std::move(request)});
        ++m_unanswered;
        // Workers and WaitUntilIdle wait on the same condition, so waking just one thread could
        // wake the wrong one.
        m_changed.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock lock{m_mutex};
        m_changed.wait(lock, [this] { return m_unanswered == 0; });
    }

private:
    using Callbacks = std::map<std::uint64_t, Callback>;

    struct Job {
        std::uint64_t id;
        HttpRequest request;
    };

    void Work(std::stop_token stop) {
        std::unique_lock lock{m_mutex};
        // With jobs still queued the wait returns true even after a stop, so the second check is
        // what leaves them undone.
        while (m_changed.wait(lock, stop, [this] { return !m_queue.empty(); }) && !stop.stop_requested()) {
            const Job job = std::move(m_queue.front());
            m_queue.pop_front();
            // Unlocked during the transfer, so that other workers can take jobs and Add does not
            // block on the network.
            lock.unlock();
            HttpResponse response = Transfer(job.request, stop);
            if (!stop.stop_requested()) Deliver(job.id, std::move(response));
            lock.lock();
            // Counted down only after Deliver has posted, so when WaitUntilIdle returns, the
            // replies are already in the mailbox.
            --m_unanswered;
            m_changed.notify_all();
        }
    }

    void Deliver(std::uint64_t id, HttpResponse response) {
        // A weak pointer, since the client may be gone when the mailbox gets to this; the reply is
        // then dropped.
        Mailbox::Post([waiting = std::weak_ptr(m_callbacks), id, response = std::move(response)] {
            const std::shared_ptr<Callbacks> callbacks = waiting.lock();
            if (!callbacks) return;
            // Taken out of the map before the call, so the callback may send again. The shared
            // pointer above keeps the map alive even if the callback destroys the client.
            const Callback onReply = std::move(callbacks->extract(id).mapped());
            if (onReply) onReply(response);
        });
    }

    // The main thread's own.
    const std::shared_ptr<Callbacks> m_callbacks = std::make_shared<Callbacks>();
    std::uint64_t m_lastId = 0;

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<Job> m_queue;
    // Counts queued jobs and those in transfer: four requests on two busy workers give 4 here and
    // 2 in the queue.
    int m_unanswered = 0;

    // Last, so that the threads end before what they use.
    std::vector<std::jthread> m_threads;
};

HttpClient::HttpClient(int threadCount) : m_workers(std::make_unique<Workers>(threadCount)) {}

// Defined here because the unique pointer can delete Workers only where the type is complete.
HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, Callback onReply) {
    m_workers->Add(std::move(request), std::move(onReply));
}

void HttpClient::WaitUntilIdle() {
    m_workers->WaitUntilIdle();
}

HttpResponse HttpClient::Perform(const HttpRequest& request) {
    // An empty stop token never asks to stop, so this blocks the caller until the transfer ends or
    // fails.
    return Transfer(request, {});
}

} // namespace nd::platform
