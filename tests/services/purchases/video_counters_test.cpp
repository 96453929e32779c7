/*
 * Checks when the count of watched videos starts again. Each case puts the clock at two local
 * moments, sends a shop's two events at both, and reads the count and the stored day from the
 * profile. A count of 2 means that both videos fell on one video day, a count of 1 that the second
 * began a new one.
 */
#include "core/events/ad_events.hpp"
#include "core/util/local_time.hpp"
#include "services/purchases/video_counters.hpp"
#include "support/test_engine.hpp"
#include "support/test_profile.hpp"

#include <gtest/gtest.h>

#include <ctime>

namespace tombrelle::test {
namespace {

UnixSeconds localMoment(int year, int month, int day, int hour, int minute = 0) {
    std::tm calendar{.tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
    // Leaves it to mktime to find out whether summer time applies at that date. The moments are
    // local, so the cases hold in whatever time zone the test runs.
    calendar.tm_isdst = -1;
    return std::mktime(&calendar);
}

// A shop that has paid for a video sends these two, in this order.
void watchVideo(EventLoop& loop) {
    loop.events.dispatch(eventTypeResetVideosWatched);
    loop.events.dispatch(eventTypeGAReward);
}

TEST(VideoCounters, AVideoDayRunsFromThreeToThree) {
    struct Case {
        const char* what;
        UnixSeconds first;
        UnixSeconds second;
        int videosAfterSecond;
    };
    // The last case rests on the leap year: 10 March 2027 and 9 March 2028 are both the 69th day,
    // so the numbers match and the count goes on to 2. At the turn of the year the number falls
    // from 365 to 1, which is not the next day, so even 01:00 begins anew.
    const Case cases[] = {
        {"02:30 on the next day is still the old day", localMoment(2027, 3, 10, 12), localMoment(2027, 3, 11, 2, 30),
         2},
        {"03:00 on the next day begins a new one", localMoment(2027, 3, 10, 12), localMoment(2027, 3, 11, 3), 1},
        {"the first of January is far from the last of December", localMoment(2026, 12, 31, 12),
         localMoment(2027, 1, 1, 1), 1},
        {"a day a year later has the same number", localMoment(2027, 3, 10, 12), localMoment(2028, 3, 9, 2), 2},
    };
    for (const Case& each : cases) {
        EventLoop loop;
        TestProfile profile(loop);
        VideoCounters counters(loop, profile.player, profile.clock);
        profile.clock.time = each.first;
        watchVideo(loop);
        EXPECT_EQ(profile.player.getValue(keys::videosWatched), 1) << each.what;
        profile.clock.time = each.second;
        watchVideo(loop);
        EXPECT_EQ(profile.player.getValue(keys::videosWatched), each.videosAfterSecond) << each.what;
        EXPECT_EQ(profile.player.getValue(keys::firstVideoWatchedDay),
                  localTime(each.videosAfterSecond == 1 ? each.second : each.first).dayOfYear)
            << each.what;
    }
}

} // namespace
} // namespace tombrelle::test
