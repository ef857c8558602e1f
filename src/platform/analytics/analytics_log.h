#pragma once

#include <filesystem>
#include <vector>

#include "platform/analytics/analytics.h"

/// The local record of analytics events: the latest in memory, and one JSON line each in a file of bounded size.
namespace nd::platform::AnalyticsLog {

struct Entry {
    AnalyticsService service = AnalyticsService::Engine;
    std::string name;
    Json data;
};

constexpr std::size_t RememberedEntries = 2000;
/// A file that reaches this size becomes "<name>.1", replacing the one before.
constexpr std::size_t LargestFile = std::size_t{512} * 1024;

/// Until this is called, entries are kept in memory only.
void Open(const std::filesystem::path& file);
void Append(Entry entry);
/// The remembered entries of one service, oldest first; only those of one name when it is given.
[[nodiscard]] std::vector<Entry> Recent(AnalyticsService service, std::string_view name = {});

} // namespace nd::platform::AnalyticsLog
