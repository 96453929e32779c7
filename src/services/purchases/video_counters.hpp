// Counts the rewarded videos watched in the present video day, which runs from 03:00 to 03:00.
#pragma once

#include "engine/loop/scope.hpp"
#include "platform/wall_clock.hpp"

namespace tombrelle {

class Player;

class VideoCounters {
public:
    static constexpr int dayStartHour = 3;

    VideoCounters(EventLoop& loop, Player& player, const WallClock& clock);

    void resetVideosWatched();
    void videoWatched();

private:
    Player& player;
    const WallClock& clock;
    Scope scope;
};

} // namespace tombrelle
