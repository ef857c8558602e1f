/*
 * Appends each event to an optional file and to a queue in memory, from which Recent reads. Before
 * a line is written, a file that has reached LargestFile is renamed and a new one begun. The
 * functions share one stream, path and queue without a lock, so calls must not overlap.
 */
#include "platform/analytics/analytics_log.h"

#include <deque>
#include <fstream>

#include "base/process_state.h"
#include "base/wall_clock.h"

namespace nd::platform::AnalyticsLog {
namespace {

std::deque<Entry> remembered;
std::filesystem::path path;
std::ofstream stream;
const StartState logAtStart{[] {
                                remembered.clear();
                                path.clear();
                                stream.close();
                                // Closing a stream that is not open sets its fail bit, which would
                                // stay without this.
                                stream.clear();
                            },
                            [] { return remembered.empty() && path.empty() && !stream.is_open(); }};

void StartNewFile() {
    stream.close();
    std::error_code ignored;
    std::filesystem::rename(path, path.string() + ".1", ignored);
    // Truncating empties the file even when the rename has failed, so its size stays bounded.
    stream.open(path, std::ios::trunc);
}

void Write(const Entry& entry) {
    if (!stream.is_open()) return;
    if (stream.tellp() >= static_cast<std::streamoff>(LargestFile)) StartNewFile();
    const Json line = Json::Object({{"time", WallClock::UtcNow().ToIso()},
                                    {"service", EnumName(entry.service)},
                                    {"name", entry.name},
                                    {"data", entry.data}});
    stream << line.Dump() << '\n';
}

} // namespace

void Open(const std::filesystem::path& file) {
    path = file;
    stream.close();
    // `ate` puts the position at the end at once, so tellp counts what the file already holds.
    stream.open(path, std::ios::app | std::ios::ate);
}

void Append(Entry entry) {
    Write(entry);
    remembered.push_back(std::move(entry));
    if (remembered.size() > RememberedEntries) remembered.pop_front();
}

std::vector<Entry> Recent(AnalyticsService service, std::string_view name) {
    std::vector<Entry> entries;
    for (const Entry& entry : remembered) {
        if (entry.service == service && (name.empty() || entry.name == name)) entries.push_back(entry);
    }
    return entries;
}

} // namespace nd::platform::AnalyticsLog
