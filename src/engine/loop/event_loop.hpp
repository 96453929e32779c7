// The game's heartbeat: its clock, events, timers and transitions. Code that shows nothing needs no more than this.
#pragma once

#include "engine/loop/dispatcher.hpp"
#include "engine/loop/engine_events.hpp"
#include "engine/loop/game_time.hpp"
#include "engine/loop/timers.hpp"
#include "engine/loop/transitions.hpp"

namespace tombrelle {

class EventLoop {
public:
    EventLoop() = default;
    virtual ~EventLoop() = default;
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    // Milliseconds of game time since the launch.
    double now() const { return static_cast<double>(frame) * 1000 / framesPerSecond; }

    // One frame: the clock moves on, then timers fire, transitions move and `enterFrame` is sent.
    virtual void step();

    Dispatcher events;
    Timers timers;
    Transitions transitions;

private:
    std::int64_t frame = 0;
};

} // namespace tombrelle
