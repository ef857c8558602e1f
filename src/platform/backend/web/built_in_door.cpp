#include "platform/backend/built_in_door.h"

#include <emscripten/emscripten.h>

#include "engine/core/mailbox.h"
#include "platform/backend/built_in_service.h"

// A page has one thread, so the built-in service answers between frames, each request early in the frame after it
// was sent. What it wrote is handed to the page to keep.

namespace nd::platform {
namespace {

// clang-format off
EM_JS(void, nd_keep_data, (), {
    if (Module.keepData) Module.keepData();
});
// clang-format on

class BrowserDoor : public ServiceDoor {
public:
    explicit BrowserDoor(BuiltInOptions options) : m_service(std::make_shared<BuiltInService>(std::move(options))) {}

    void Send(protocol::Request request, Receiver receiver) override {
        Mailbox::Post([service = std::weak_ptr(m_service), request = std::move(request), receiver] {
            if (const std::shared_ptr<BuiltInService> open = service.lock()) receiver(Answer(*open, request));
        });
    }

    void WaitUntilIdle() override {}

    protocol::Response Exchange(const protocol::Request& request) override { return Answer(*m_service, request); }

private:
    static protocol::Response Answer(BuiltInService& service, const protocol::Request& request) {
        protocol::Response response = service.Handle(request);
        if (request.method != "GET") nd_keep_data();
        return response;
    }

    std::shared_ptr<BuiltInService> m_service;
};

} // namespace

std::unique_ptr<ServiceDoor> OpenBuiltInDoor(BuiltInOptions options) {
    return std::make_unique<BrowserDoor>(std::move(options));
}

} // namespace nd::platform
