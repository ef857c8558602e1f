#include "platform/http_client.h"

#include <emscripten/emscripten.h>

#include <deque>
#include <map>

#include "base/text.h"
#include "engine/core/mailbox.h"

// In the browser requests go through the page's fetch, which speaks to the page's own origin with its cookies and
// its connections. A reply comes back through nd_fetch_done.

namespace nd::platform {
namespace {

/// Picture addresses come from other players, so a reply must not be able to fill the memory.
constexpr std::size_t LargestBody = 32 << 20;

// clang-format off
EM_JS(void, nd_fetch, (int id, const char* method, const char* url, const char* headers, const char* body,
                       int bodySize, int timeoutMilliseconds), {
    const init = {method: UTF8ToString(method), headers: {}, credentials: "same-origin", redirect: "follow"};
    for (const line of UTF8ToString(headers).split("\n")) {
        const colon = line.indexOf(":");
        if (colon > 0) init.headers[line.slice(0, colon).trim()] = line.slice(colon + 1).trim();
    }
    if (bodySize > 0) init.body = HEAPU8.slice(body, body + bodySize);
    const controller = new AbortController();
    init.signal = controller.signal;
    const timer = timeoutMilliseconds > 0 ? setTimeout(() => controller.abort(), timeoutMilliseconds) : 0;
    const finish = (status, bytes, error) => {
        clearTimeout(timer);
        const data = _malloc(bytes.length + 1);
        HEAPU8.set(bytes, data);
        const errorSize = lengthBytesUTF8(error) + 1;
        const errorText = _malloc(errorSize);
        stringToUTF8(error, errorText, errorSize);
        _nd_fetch_done(id, status, data, bytes.length, errorText);
        _free(errorText);
        _free(data);
    };
    fetch(UTF8ToString(url), init)
        .then(response => response.arrayBuffer().then(buffer => finish(response.status, new Uint8Array(buffer), "")))
        .catch(failure => finish(0, new Uint8Array(0),
                                 failure.name === "AbortError" ? "The request timed out" : String(failure.message)));
});
// clang-format on

using Callback = HttpClient::Callback;

struct Pending {
    std::uint64_t client;
    Callback onReply;
    std::optional<HttpResponse> response;
};

/// Outlives every run: requests under way, by id, in the order they were sent. Each client takes its own away.
std::map<int, Pending> pending;
/// Outlives every run: it never starts again from 0, so that a late reply cannot reach a newer request.
int lastRequest = 0;
/// Outlives every run: as above, for the clients.
std::uint64_t lastClient = 0;

/// A client with one thread answers in the order of its requests, as the desktop's does: a reply waits for the
/// replies to the same client's earlier requests. Outlives every run: each client takes its own away.
std::map<std::uint64_t, bool> ordered;

void DeliverReady(std::uint64_t client) {
    const bool inOrder = ordered[client];
    for (auto entry = pending.begin(); entry != pending.end();) {
        Pending& request = entry->second;
        if (request.client != client) {
            ++entry;
            continue;
        }
        if (!request.response) {
            if (inOrder) return;
            ++entry;
            continue;
        }
        Mailbox::Post([onReply = std::move(request.onReply), response = std::move(*request.response)] {
            if (onReply) onReply(response);
        });
        entry = pending.erase(entry);
    }
}

HttpResponse Reply(int status, std::string_view body, std::string_view error) {
    if (status == 0) return {.error = std::string{error}};
    if (body.size() > LargestBody) return {.error = "The reply is too large"};
    HttpResponse response{.status = status, .body = std::string{body}};
    if (status >= 300) response.error = Format("HTTP status {0}", status);
    return response;
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void nd_fetch_done(int id, int status, const char* body, int size, const char* error) {
    const auto entry = pending.find(id);
    if (entry == pending.end()) return;
    entry->second.response = Reply(status, {body, static_cast<std::size_t>(size)}, error);
    DeliverReady(entry->second.client);
}

class HttpClient::Workers {
public:
    explicit Workers(int threadCount) : m_id(++lastClient) { ordered[m_id] = threadCount == 1; }

    ~Workers() {
        std::erase_if(pending, [this](const auto& entry) { return entry.second.client == m_id; });
        ordered.erase(m_id);
    }

    void Add(const HttpRequest& request, Callback onReply) {
        const int id = ++lastRequest;
        pending.emplace(id, Pending{m_id, std::move(onReply), std::nullopt});
        std::string headers;
        for (const std::string& line : request.headers) headers += line + "\n";
        nd_fetch(id, request.method.c_str(), request.url.c_str(), headers.c_str(), request.body.data(),
                 static_cast<int>(request.body.size()), request.timeoutSeconds * 1000);
    }

private:
    std::uint64_t m_id;
};

HttpClient::HttpClient(int threadCount) : m_workers(std::make_unique<Workers>(threadCount)) {}

HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, Callback onReply) {
    m_workers->Add(request, std::move(onReply));
}

// The page cannot wait for a reply without giving up its frame: only runs on a virtual clock wait, and none runs in
// the browser.
void HttpClient::WaitUntilIdle() {}

HttpResponse HttpClient::Perform(const HttpRequest&) {
    return {.error = "The browser sends no request while it waits"};
}

} // namespace nd::platform
