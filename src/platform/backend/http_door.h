/*
 * Turns protocol requests into HTTP requests for one server address and sends them through a
 * client that it owns, so destroying the door also stops that client's transfers.
 */
#pragma once

#include "platform/backend/service_door.h"
#include "platform/http_client.h"

namespace nd::platform {

/// Reaches a neverdrop-server over HTTP.
class HttpDoor : public ServiceDoor {
public:
    explicit HttpDoor(std::string serverUrl);

    void Send(protocol::Request request, Receiver receiver) override;
    void WaitUntilIdle() override { m_client.WaitUntilIdle(); }
    protocol::Response Exchange(const protocol::Request& request) override;

private:
    [[nodiscard]] HttpRequest ToHttp(const protocol::Request& request) const;

    std::string m_serverUrl;
    HttpClient m_client;
};

} // namespace nd::platform
