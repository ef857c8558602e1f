#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nd::platform {

struct HttpRequest {
    std::string method = "GET";
    /// Only http and https are spoken, also after a redirect.
    std::string url;
    /// Whole lines, such as "Content-Type: application/json".
    std::vector<std::string> headers;
    std::string body;
    /// 0 for no limit.
    int timeoutSeconds = 60;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why the request failed, on the way or by its status; empty on success.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

/// Sends requests from threads of its own, which keep their connections open. With one thread, replies come in the
/// order of the requests. Destroying the client drops the requests that are still under way.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(int threadCount = 1);
    ~HttpClient();

    /// Call it on the main thread. `onReply` runs there in a later frame, and is never touched by another thread.
    void Send(HttpRequest request, Callback onReply);
    /// Blocks until every reply is in the main thread's mailbox. For runs on a virtual clock.
    void WaitUntilIdle();

    /// Sends on the calling thread and waits for the reply.
    static HttpResponse Perform(const HttpRequest& request);

private:
    class Workers;
    std::unique_ptr<Workers> m_workers;
};

} // namespace nd::platform
