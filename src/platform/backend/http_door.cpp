/*
 * Carries requests to a server over HTTP: ToHttp builds the call, and FromHttp turns what comes
 * back into a protocol response, for Send through the client's callback and for Exchange directly.
 */
#include "platform/backend/http_door.h"

namespace nd::platform {
namespace {

protocol::Response FromHttp(const HttpResponse& response) {
    // A status such as 404 is still an answer and passes through with its body.
    return response.status == NoAnswer ? Unanswered(response.error)
                                       : protocol::Response{response.status, response.body};
}

} // namespace

HttpDoor::HttpDoor(std::string serverUrl) : m_serverUrl(std::move(serverUrl)) {
    while (m_serverUrl.ends_with('/')) m_serverUrl.pop_back();
}

void HttpDoor::Send(protocol::Request request, Receiver receiver) {
    m_client.Send(ToHttp(request),
                  [receiver = std::move(receiver)](const HttpResponse& response) { receiver(FromHttp(response)); });
}

protocol::Response HttpDoor::Exchange(const protocol::Request& request) {
    // Waits for earlier sends first, so that this request cannot overtake them.
    WaitUntilIdle();
    return FromHttp(HttpClient::Perform(ToHttp(request)));
}

HttpRequest HttpDoor::ToHttp(const protocol::Request& request) const {
    HttpRequest http{.method = request.method,
                     .url = m_serverUrl + request.path,
                     .headers = {"Content-Type: application/json"},
                     .body = request.body};
    if (!request.ticket.empty()) http.headers.push_back("Authorization: Bearer " + request.ticket);
    return http;
}

} // namespace nd::platform
