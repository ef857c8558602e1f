/*
 * Keeps one sink for each service in a map and makes a LogSink where none is set, which turns
 * events into AnalyticsLog entries.
 */
#include "platform/analytics/analytics.h"

#include "base/process_state.h"
#include "base/text.h"
#include "platform/analytics/analytics_log.h"

namespace nd::platform::Analytics {
namespace {

class LogSink : public AnalyticsSink {
public:
    explicit LogSink(AnalyticsService service) : m_service(service) {}

    bool Send(std::string_view name, const Json& data) override {
        AnalyticsLog::Append({m_service, std::string(name), data});
        return true;
    }

private:
    AnalyticsService m_service;
};

std::map<AnalyticsService, std::unique_ptr<AnalyticsSink>> sinks;
const StartState sinksAtStart{[] { sinks.clear(); }, [] { return sinks.empty(); }};

} // namespace

Json WithTextValues(Json data) {
    for (auto& [key, value] : data.EditMembers()) value = value.IsBool() ? ToText(value.AsBool()) : value.Text();
    return data;
}

AnalyticsSink& Sink(AnalyticsService service) {
    std::unique_ptr<AnalyticsSink>& sink = sinks[service];
    // A null sink given to SetSink lands here too and is replaced by a LogSink.
    if (!sink) sink = std::make_unique<LogSink>(service);
    return *sink;
}

void SetSink(AnalyticsService service, std::unique_ptr<AnalyticsSink> sink) {
    // This destroys the sink that was set before, so references from Sink must not be kept across
    // it.
    sinks[service] = std::move(sink);
}

} // namespace nd::platform::Analytics
