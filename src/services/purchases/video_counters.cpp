/*
 * Keeps a count of rewarded videos in the player's profile and sets it back to 0 when a new video
 * day is due. Both steps are driven by events: the reset request compares today with the stored
 * day, and a "Rewarded" event adds one. A count needs a reset before it, since the reset stores
 * the first value.
 */
#include "services/purchases/video_counters.hpp"

#include "core/events/ad_events.hpp"
#include "core/log.hpp"
#include "core/profile/player.hpp"
#include "core/util/local_time.hpp"

#include <cstdlib>

namespace tombrelle {

VideoCounters::VideoCounters(EventLoop& loop, Player& player, const WallClock& clock)
    : player(player), clock(clock), scope(loop) {
    scope.listen(eventTypeResetVideosWatched, [this] { resetVideosWatched(); });
    scope.listen(eventTypeGAReward, [this](const VideoCounted& counted) {
        if (counted.value == "Rewarded")
            videoWatched();
    });
}

// A first video, with no day to compare with, begins a video day at any hour.
void VideoCounters::resetVideosWatched() {
    const LocalTime now = localTime(clock.now());
    const std::optional<int>& storedDay = player.getValue(keys::firstVideoWatchedDay);
    // With day 40 stored, day 41 at 02:00 still belongs to the old video day and 03:00 ends it;
    // day 42 is due at any hour, as the gap is 2.
    const bool isDue = !storedDay || (*storedDay != now.dayOfYear && now.hour >= dayStartHour) ||
                       std::abs(*storedDay - now.dayOfYear) > 1;
    if (!isDue)
        return;
    player.setValue(keys::videosWatched, 0);
    player.setValue(keys::firstVideoWatchedDay, now.dayOfYear);
    player.setValue(keys::eventSent, false);
}

void VideoCounters::videoWatched() {
    const std::optional<int>& watched = player.getValue(keys::videosWatched);
    if (!consistent(watched.has_value(), "videos are counted from the first reset of a video day"))
        return;
    player.setValue(keys::videosWatched, *watched + 1);
}

} // namespace tombrelle
