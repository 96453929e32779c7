// An analytics client that sends nothing anywhere: it appends each event to a file, as one line of JSON.
#pragma once

#include "host/service_log.hpp"
#include "platform/analytics_client.hpp"
#include "platform/wall_clock.hpp"

#include <filesystem>

namespace tombrelle {

class AnalyticsFile : public AnalyticsClient {
public:
    // A file that would outgrow this loses its older half.
    static constexpr std::size_t largestSize = std::size_t{256} * 1024;

    AnalyticsFile(std::filesystem::path file, const WallClock& clock, const ServiceLog& log)
        : file(std::move(file)), clock(clock), log(log) {}

    void start(const AnalyticsSwitches& switches, const AnalyticsAccount& account) override;
    void addDesignEvent(const std::string& eventId, std::optional<double> value) override;
    void addBusinessEvent(const std::string& eventId, std::int64_t cents, const std::string& currency) override;

private:
    void append(std::string_view category, nlohmann::json fields) const;
    void makeRoom(std::size_t bytes) const;

    std::filesystem::path file;
    const WallClock& clock;
    const ServiceLog& log;
};

} // namespace tombrelle
