/*
 * Advances the frame count first, so timers and transitions share one time.
 */
#include "engine/loop/event_loop.hpp"

namespace tombrelle {

void EventLoop::step() {
    ++frame;
    timers.step(now());
    transitions.step(now());
    events.dispatch(enterFrame);
}

} // namespace tombrelle
