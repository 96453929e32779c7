// What happened in a playtest, in order: the events sent, the sounds started and the calls to outside services.
#pragma once

#include <nlohmann/json.hpp>

#include <span>

namespace tombrelle {

struct SentEvent;

struct LogEntry {
    enum class Kind { event, sound, service };

    double ms = 0;
    Kind kind = Kind::event;
    std::string name;       // of the event, the sound or the service
    std::string call;       // a service's only
    nlohmann::json details; // an event's payload, a sound's pitch or a call's arguments, always as an object
};

nlohmann::json toJson(const LogEntry& entry);

class PlayLog {
public:
    // Leaves out the events of every frame, and the input that the driver itself sends.
    void addEvent(double ms, const SentEvent& event);
    void addSound(double ms, const std::string& name, double pitch);
    void addCall(double ms, std::string_view service, std::string_view call, const nlohmann::json& arguments);

    // A benchmark that weighs the game alone can leave sounds out, since writing them down costs memory; they are
    // still counted.
    bool keepsSounds = true;
    std::int64_t soundCount() const { return soundsStarted; }

    const std::vector<LogEntry>& entries() const { return all; }
    void clear() { all.clear(); }

    std::vector<LogEntry> events(std::string_view name) const { return select(LogEntry::Kind::event, name, {}); }
    std::vector<LogEntry> sounds(std::string_view name) const { return select(LogEntry::Kind::sound, name, {}); }

    // Every call to the service when none is named.
    std::vector<LogEntry> calls(std::string_view service, std::string_view call = {}) const {
        return select(LogEntry::Kind::service, service, call);
    }

private:
    std::vector<LogEntry> select(LogEntry::Kind kind, std::string_view name, std::string_view call) const;

    std::vector<LogEntry> all;
    std::int64_t soundsStarted = 0;
};

} // namespace tombrelle
