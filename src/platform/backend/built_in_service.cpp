#include "platform/backend/built_in_service.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "service/service.h"

namespace nd::platform {
namespace {

/// Tells a damaged file from a full disk or a newer schema, which must leave the database where it is.
bool SaysDatabaseIsDamaged(std::string_view message) {
    return Contains(message, "is damaged") || Contains(message, "not a database") || Contains(message, "malformed");
}

std::unique_ptr<service::Service> OpenService(const BuiltInOptions& builtIn) {
    // Only the owner of this machine plays here, so the stand-in shop and sign-in are taken at their word.
    const service::ServiceOptions options{.databaseFile = builtIn.databaseFile,
                                          .title = builtIn.title,
                                          .seed = builtIn.seed,
                                          .honourPurchases = true,
                                          .honourOutsideIdentities = true,
                                          .syncToDisk = builtIn.syncToDisk};
    try {
        return std::make_unique<service::Service>(options);
    } catch (const std::exception& failure) {
        if (!SaysDatabaseIsDamaged(failure.what())) throw;
    }
    for (const char* part : {"", "-wal", "-shm"}) {
        const std::filesystem::path file = builtIn.databaseFile.string() + part;
        if (Files::Exists(file)) Files::SetAside(file);
    }
    return std::make_unique<service::Service>(options);
}

} // namespace

BuiltInService::BuiltInService(BuiltInOptions options) : m_options(std::move(options)) {}

BuiltInService::~BuiltInService() = default;

protocol::Response BuiltInService::Handle(const protocol::Request& request) {
    try {
        if (!m_service) m_service = OpenService(m_options);
    } catch (const std::exception& failure) {
        Log::Error(Format("The built-in service cannot start: {}", failure.what()));
        return Unanswered(failure.what());
    }
    return m_service->Handle(request);
}

} // namespace nd::platform
