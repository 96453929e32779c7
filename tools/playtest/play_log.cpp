/*
 * Collects events, sounds and service calls in one list, in the order they arrive, and turns
 * entries into JSON. An event describes its payload field by field into `JsonFields`; sounds and
 * calls bring their details along. Lookups by name all go through `select`.
 */
#include "playtest/play_log.hpp"

#include "engine/input/touch.hpp"
#include "engine/loop/dispatcher.hpp"
#include "engine/loop/engine_events.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace tombrelle {

using nlohmann::json;

namespace {

// Matched by name in `addEvent`. Whoever waits for one of these through the log waits in vain.
constexpr std::array<std::string_view, 5> unloggedEvents{enterFrame.name, touchEvent.name, keyEvent.name,
                                                         systemEvent.name, "eventTypeRepositionHero"};

// Receives an event's fields through the `Fields` interface and builds one JSON object from them.
class JsonFields : public Fields {
public:
    json object = json::object();

private:
    void flag(std::string_view name, bool value) override { object[std::string(name)] = value; }
    void text(std::string_view name, std::string_view value) override { object[std::string(name)] = value; }
    void number(std::string_view name, double value) override {
        constexpr double largestExactInteger = 1LL << 53;
        // 3.0 is logged as 3, and 2.5 stays 2.5. The limit of 2^53 also keeps infinity out of the
        // integer cast, which would be undefined for it.
        const bool isWhole = value == std::floor(value) && std::abs(value) < largestExactInteger;
        object[std::string(name)] = isWhole ? json(static_cast<std::int64_t>(value)) : json(value);
    }
};

} // namespace

// The key that holds the name, `event`, `sound` or `service`, tells the kind.
json toJson(const LogEntry& entry) {
    const auto ms = static_cast<std::int64_t>(entry.ms);
    if (entry.kind == LogEntry::Kind::event)
        return {{"ms", ms}, {"event", entry.name}, {"payload", entry.details}};
    if (entry.kind == LogEntry::Kind::sound)
        return {{"ms", ms}, {"sound", entry.name}, {"pitch", entry.details.at("pitch")}};
    return {{"ms", ms}, {"service", entry.name}, {"call", entry.call}, {"args", entry.details}};
}

void PlayLog::addEvent(double ms, const SentEvent& event) {
    if (std::ranges::find(unloggedEvents, event.name) != unloggedEvents.end())
        return;
    JsonFields payload;
    event.describe(payload);
    all.push_back({ms, LogEntry::Kind::event, std::string(event.name), {}, std::move(payload.object)});
}

void PlayLog::addSound(double ms, const std::string& name, double pitch) {
    // Counted before the check, so the count holds without the entries. `clear` does not reset it.
    ++soundsStarted;
    if (!keepsSounds)
        return;
    all.push_back({ms, LogEntry::Kind::sound, name, {}, {{"pitch", pitch}}});
}

void PlayLog::addCall(double ms, std::string_view service, std::string_view call, const json& arguments) {
    all.push_back({ms, LogEntry::Kind::service, std::string(service), std::string(call), arguments});
}

// An empty `call` matches any. The entries are copies and outlive a `clear`.
std::vector<LogEntry> PlayLog::select(LogEntry::Kind kind, std::string_view name, std::string_view call) const {
    std::vector<LogEntry> found;
    std::ranges::copy_if(all, std::back_inserter(found), [&](const LogEntry& entry) {
        return entry.kind == kind && entry.name == name && (call.empty() || entry.call == call);
    });
    return found;
}

} // namespace tombrelle
