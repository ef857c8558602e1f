#pragma once

#include <memory>

#include "protocol/wire.h"
#include "service/service_options.h"

namespace nd::service {

/// The whole back end behind one call. The game holds one on a worker thread; neverdrop-server holds one behind HTTP.
/// It reads its data from the package and its time from the wall clock.
class Service {
public:
    /// Throws when the database or the packaged game data cannot be opened.
    explicit Service(ServiceOptions options);
    ~Service();

    /// Runs one request as one transaction. It may be called from any number of threads and never throws.
    [[nodiscard]] protocol::Response Handle(const protocol::Request& request);

private:
    class Core;
    std::unique_ptr<Core> m_core;
};

} // namespace nd::service
