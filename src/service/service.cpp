#include "service/service.h"

namespace nd::service {

class Service::Core {};

Service::Service(ServiceOptions) {}

Service::~Service() = default;

// PENDING: the routes.
protocol::Response Service::Handle(const protocol::Request&) {
    return {501, "{}"};
}

} // namespace nd::service
