/*
 * Counts the steps that have come due, up to a cap, and drops whatever backlog lies beyond it.
 */
#include "host/window/frame_pacer.hpp"

#include "engine/loop/game_time.hpp"

namespace tombrelle {

int FramePacer::takeDueSteps(double now) {
    int steps = 0;
    for (; steps < maxStepsAtOnce && hasCome(nextStep, now); ++steps)
        nextStep += frameTime;
    // Still due after the capped steps: the rest is forgotten and the next step comes one frame
    // from now.
    if (hasCome(nextStep, now))
        nextStep = now + frameTime;
    return steps;
}

} // namespace tombrelle
