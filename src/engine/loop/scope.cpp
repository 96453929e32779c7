/*
 * Starts timers and transitions and attaches touch handlers, handing over the scope's watch with
 * each. Clearing or closing the scope ends that watch, so the scope needs no list of what it
 * started.
 */
#include "engine/loop/scope.hpp"

#include "engine/display/display_object.hpp"

namespace tombrelle {

Timer Scope::after(double delay, Callback callback) {
    return every(delay, std::move(callback), 1);
}

Timer Scope::every(double interval, Callback callback, int count) {
    // On a closed scope watch() gives an empty watch, which counts as dead from the start.
    return loop.timers.start(watch(), now(), interval, count, std::move(callback));
}

Transition Scope::transition(DisplayObject& target, Motion motion) {
    return loop.transitions.start(watch(), now(), target, std::move(motion));
}

Transition Scope::cycle(DisplayObject& target, std::vector<Motion> motions) {
    return loop.transitions.startCycle(watch(), now(), target, std::move(motions));
}

Transition Scope::transition(double& number, double goal, Timing timing) {
    return loop.transitions.start(watch(), now(), number, goal, std::move(timing));
}

Transition Scope::animate(std::function<void(double)> apply, Timing timing) {
    return loop.transitions.start(watch(), now(), std::move(apply), std::move(timing));
}

void Scope::cancelTransitions(const DisplayObject& target) {
    loop.transitions.cancel(target);
}

void Scope::cancelTransitions(std::string_view tag) {
    loop.transitions.cancel(watch(), tag);
}

void Scope::onTouch(DisplayObject& object, TouchHandler handler) {
    // Handler and watch are replaced together, even when another scope set the old ones.
    object.ensureExtras().touch = {watch(), std::move(handler)};
}

void Scope::onTap(DisplayObject& object, TouchHandler handler) {
    object.ensureExtras().tap = {watch(), std::move(handler)};
}

} // namespace tombrelle
