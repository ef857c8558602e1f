#pragma once

#include <memory>

#include "platform/backend/built_in_door.h"

namespace nd::service {
class Service;
}

namespace nd::platform {

/// The service that the game carries, opened on its first request. A damaged database is set aside and a new one
/// started, so that the game still plays.
class BuiltInService {
public:
    explicit BuiltInService(BuiltInOptions options);
    BuiltInService(const BuiltInService&) = delete;
    ~BuiltInService();

    protocol::Response Handle(const protocol::Request& request);

private:
    BuiltInOptions m_options;
    std::unique_ptr<service::Service> m_service;
};

} // namespace nd::platform
