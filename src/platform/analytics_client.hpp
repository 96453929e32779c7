// The analytics service's client. Batching, archiving and delivery are its own business.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tombrelle {

struct AnalyticsSwitches {
    bool submitSystemInfo = false;
    bool submitUnhandledErrors = false;
    bool submitMemoryWarnings = false;
    bool submitAverageFps = false;
    bool submitCriticalFps = false;
    bool submitWhileRoaming = false;
    bool batchRequests = false;
    bool archiveEvents = false;
};

struct AnalyticsAccount {
    std::string game_key;
    std::string secret_key;
    std::string build_name;
};

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    virtual void start(const AnalyticsSwitches& switches, const AnalyticsAccount& account) = 0;

    // The parts of an id are joined by colons.
    virtual void addDesignEvent(const std::string& eventId, std::optional<double> value) = 0;
    virtual void addBusinessEvent(const std::string& eventId, std::int64_t cents, const std::string& currency) = 0;
};

} // namespace tombrelle
