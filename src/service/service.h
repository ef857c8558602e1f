#pragma once

#include <functional>
#include <memory>

#include "protocol/wire.h"
#include "service/service_options.h"

namespace nd::service {

enum class CallKind;
struct Context;
struct GameDataFile;

/// The whole back end behind one call. The game holds one on a worker thread; neverdrop-server holds one behind HTTP.
/// It reads its data from the package and its time from the wall clock.
class Service {
public:
    /// Throws when the database or the packaged game data cannot be opened.
    explicit Service(ServiceOptions options);
    /// With other game data than the packaged.
    Service(ServiceOptions options, GameDataFile data);
    ~Service();

    /// Runs one request as one transaction. It may be called from any number of threads and never throws.
    [[nodiscard]] protocol::Response Handle(const protocol::Request& request);

    /// How a call to this path spends its time, so that a server can keep the long ones from holding up the quick.
    [[nodiscard]] static CallKind KindOf(const std::string& path);

    /// Runs `work` as one transaction with full rights. It is for tools and tests: no request leads here.
    void Administer(const std::function<void(const Context&)>& work);

private:
    class Core;
    std::unique_ptr<Core> m_core;
};

} // namespace nd::service
