/*
 * Fills one analytics file with far more events than it may hold, then reads the file back and
 * checks which of them are left.
 */
#include "engine/files.hpp"
#include "host/services/analytics_file.hpp"
#include "support/folders.hpp"
#include "support/test_profile.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace tombrelle::test {
namespace {

TEST(AnalyticsFile, KeepsWholeLinesOfTheNewestEventsWithinItsSize) {
    TemporaryFolder folder;
    const TestClock clock;
    const ServiceLog log;
    AnalyticsFile analytics(folder.path() / "analytics.jsonl", clock, log);
    constexpr int events = 10'000;
    // The flood comes first and the business event last, so trimming must drop old lines and still
    // let the newest in.
    for (int run = 1; run <= events; ++run)
        analytics.addDesignEvent("Run:" + std::to_string(run), std::nullopt);
    analytics.addBusinessEvent("iap:gold1", 99, "EUR");

    const std::string lines = readFile(folder.path() / "analytics.jsonl").value_or("");
    EXPECT_LE(lines.size(), AnalyticsFile::largestSize);
    std::istringstream stream(lines);
    std::vector<nlohmann::json> kept;
    // parse throws on a line that was cut, so trimming in the middle of an event fails the test.
    for (std::string line; std::getline(stream, line);)
        kept.push_back(nlohmann::json::parse(line));
    ASSERT_GT(kept.size(), 100U);
    EXPECT_EQ(kept.back()["category"], "business");
    EXPECT_EQ(kept.back()["amount"], 99);
    EXPECT_EQ(kept[kept.size() - 2]["event_id"], "Run:" + std::to_string(events));
}

} // namespace
} // namespace tombrelle::test
