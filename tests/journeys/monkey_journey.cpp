#include "monkey/monkey.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

struct MonkeyCase {
    std::uint64_t seed;
    const char* device;
    ProfileStart start;
};

// A few minutes of pranks on every device, from every kind of player. The long nights are for the monkey program.
class MonkeyJourney : public testing::TestWithParam<MonkeyCase> {};

INSTANTIATE_TEST_SUITE_P(
    Seeds, MonkeyJourney,
    testing::Values(MonkeyCase{11, "iphone", ProfileStart::fresh}, MonkeyCase{12, "iphone", ProfileStart::finished},
                    MonkeyCase{13, "ipad", ProfileStart::middling}, MonkeyCase{14, "ipad", ProfileStart::fresh},
                    MonkeyCase{15, "android", ProfileStart::middling},
                    MonkeyCase{16, "android", ProfileStart::finished}, MonkeyCase{17, "amazon", ProfileStart::fresh},
                    MonkeyCase{18, "amazon", ProfileStart::middling}, MonkeyCase{19, "desktop", ProfileStart::finished},
                    MonkeyCase{20, "desktop", ProfileStart::fresh}, MonkeyCase{21, "simulator", ProfileStart::middling},
                    MonkeyCase{22, "simulator", ProfileStart::finished},
                    // Claims the daily reward while the counter is watched, which starts a count-up then.
                    MonkeyCase{9403, "simulator", ProfileStart::middling}),
    [](const auto& info) {
        return fmt::format("{}_{}_{}", info.param.seed, info.param.device, nameOf(info.param.start));
    });

TEST_P(MonkeyJourney, LeavesTheGameWholeAndPlayable) {
    const MonkeyCase& each = GetParam();
    const MonkeyReport report =
        Monkey({.seed = each.seed, .device = each.device, .start = each.start, .gameTime = 10 * 60'000}).play();
    ASSERT_FALSE(report.fault) << *report.fault << "\nafter " << fmt::format("{}", fmt::join(report.lastPranks, "\n"))
                               << "\nwhile " << fmt::format("{}", fmt::join(report.lastLog, "\n"));
    EXPECT_GT(report.runsTaken, 0) << "every bout ends in a run that takes a tap";
}

} // namespace
} // namespace tombrelle::test
