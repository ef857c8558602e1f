#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/enum.h"
#include "base/json.h"

namespace nd::platform {

/// The services that a phone build would report to.
ND_ENUM(AnalyticsService, Engine, Attribution, SocialNetwork, Mobile);

/// Where one service's events go.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    /// Begins a session. The key is a secret of the service, and is never logged.
    virtual void Start(std::string_view /*key*/) {}
    /// False when the event was not taken. May throw.
    virtual bool Send(std::string_view name, const Json& data) = 0;
};

namespace Analytics {

/// The same object with every value as text, for the services that take nothing else.
[[nodiscard]] Json WithTextValues(Json data);

/// Until another is set, every service's sink writes to the AnalyticsLog, so nothing leaves the machine.
[[nodiscard]] AnalyticsSink& Sink(AnalyticsService service);
void SetSink(AnalyticsService service, std::unique_ptr<AnalyticsSink> sink);

} // namespace Analytics
} // namespace nd::platform
