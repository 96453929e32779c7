/*
 * Keeps analytics events in a local file, one JSON object to a line. The public calls only gather
 * fields; a shared step logs them, adds category and time, and appends the line. Before a line
 * would push the file past its limit, the oldest lines are dropped.
 */
#include "host/services/analytics_file.hpp"

#include "engine/files.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace tombrelle {

void AnalyticsFile::start(const AnalyticsSwitches& switches, const AnalyticsAccount& account) {
    append("start", {{"build_name", account.build_name},
                     {"submitSystemInfo", switches.submitSystemInfo},
                     {"submitUnhandledErrors", switches.submitUnhandledErrors},
                     {"submitMemoryWarnings", switches.submitMemoryWarnings},
                     {"submitAverageFps", switches.submitAverageFps},
                     {"submitCriticalFps", switches.submitCriticalFps},
                     {"submitWhileRoaming", switches.submitWhileRoaming},
                     {"batchRequests", switches.batchRequests},
                     {"archiveEvents", switches.archiveEvents}});
}

void AnalyticsFile::addDesignEvent(const std::string& eventId, std::optional<double> value) {
    nlohmann::json fields{{"event_id", eventId}};
    if (value)
        fields["value"] = *value;
    append("design", std::move(fields));
}

void AnalyticsFile::addBusinessEvent(const std::string& eventId, std::int64_t cents, const std::string& currency) {
    append("business", {{"event_id", eventId}, {"amount", cents}, {"currency", currency}});
}

void AnalyticsFile::append(std::string_view category, nlohmann::json fields) const {
    // Logged before the next line adds category and time, so an observer sees only the event's own
    // fields.
    log.record("analytics", category, fields);
    fields.update({{"category", category}, {"time", clock.now()}});
    // Invalid UTF-8 is replaced, where the default would throw. JSON escapes line breaks inside
    // strings, so an event stays on one line.
    const std::string line = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    makeRoom(line.size());
    std::ofstream(file, std::ios::app | std::ios::binary) << line;
}

void AnalyticsFile::makeRoom(std::size_t bytes) const {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    if (missing || size + bytes <= largestSize)
        return;
    const std::string lines = readFile(file).value_or("");
    // Keeps at most the newer half of the limit, from a line's start. With a limit of 100 and 98
    // bytes in the file, the search starts at 48; a line break at 55 leaves the 42 bytes from 56
    // on.
    const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), largestSize / 2));
    writeFile(file, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

} // namespace tombrelle
