/*
 * Runs tables of inputs through totalText, planSweep and progressMarkerOf, which word a completion
 * total, divide a pie's sweep into quadrants and pick an achievement's marker.
 */
#include "collection/statistics/completion_rules.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

TEST(CompletionRules, TheTotalHasOneDecimalAboveTenAndTwoUpToThere) {
    // Only an exact 100 goes without decimals; 99.96 rounds to 100.0. The half in 45.25 goes up,
    // where printf's usual rounding would give 45.2.
    const std::vector<std::pair<double, std::string>> cases{
        {100, "100"}, {99.96, "100.0"}, {45.25, "45.3"}, {10.01, "10.0"}, {10, "10.00"}, {9.5, "9.50"}, {0, "0.00"}};
    for (const auto& [total, text] : cases)
        EXPECT_EQ(totalText(total), text) << total;
}

// Each quadrant of the sweep gets its share of the time; the last one may be partly swept.
TEST(CompletionRules, APieSweepsAQuadrantAtATime) {
    constexpr double time = 1000;
    struct Case {
        int percent;
        std::vector<double> shares;
        std::vector<double> times;
    };
    // A share is the swept part of 25 percent: 40 fills one quadrant and 15 / 25 = 0.6 of the
    // next. The times do not follow from the shares, which would give 625 and 375 here instead of
    // 700 and 300.
    const std::vector<Case> cases{
        {0, {}, {}},
        {10, {0.4}, {1000}},
        {25, {1}, {1000}},
        {40, {1, 0.6}, {700, 300}},
        {50, {1, 1}, {500, 500}},
        {75, {1, 1, 1}, {335, 335, 330}},
        {100, {1, 1, 1, 1}, {247.5, 247.5, 247.5, 250}},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.percent);
        const std::vector<SweepQuadrant> quadrants = planSweep(example.percent, time);
        // Must stop the test on a mismatch, since the loop indexes the expected lists by the
        // planned size.
        ASSERT_EQ(quadrants.size(), example.shares.size());
        for (std::size_t index = 0; index < quadrants.size(); ++index) {
            EXPECT_NEAR(quadrants[index].share, example.shares[index], 1e-9);
            EXPECT_NEAR(quadrants[index].time, example.times[index], 1e-9);
        }
    }
}

TEST(CompletionRules, AnAchievementShowsItsProgressRoundedDown) {
    using Kind = ProgressMarker::Kind;
    const auto record = [](std::optional<int> target, std::optional<int> progress, bool success = false) {
        AchievementRecord made;
        made.incremental = target;
        made.currentValue = progress;
        made.success = success;
        return made;
    };
    // 2 of 3 is 66.7 and shows 66. Missing progress counts as 0, a missing target gives the empty
    // disc, and success outranks the numbers. Progress past the target, 4 of 3, is not taken as
    // completed.
    const std::vector<std::pair<AchievementRecord, ProgressMarker>> cases{
        {record(3, 2), {Kind::pie, 66}},
        {record(3, 0), {Kind::pie, 0}},
        {record(3, {}), {Kind::pie, 0}},
        {record(3, 3), {Kind::completed, 100}},
        {record(3, 4), {Kind::plainDisc, 133}},
        {record({}, 5), {Kind::emptyDisc, 0}},
        {record(3, 1, true), {Kind::completed, 100}},
    };
    for (const auto& [achievement, marker] : cases)
        EXPECT_EQ(progressMarkerOf(achievement), marker) << achievement.incremental.value_or(-1);
}

} // namespace
} // namespace tombrelle::test
