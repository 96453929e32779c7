// Starts and ends the power-ups: their flags, their sounds and the timers of the three timed ones.
#pragma once

#include "core/definitions/powerup_id.hpp"
#include "engine/loop/scope.hpp"

namespace tombrelle {

struct RunFlags;

class PowerupsHandler {
public:
    PowerupsHandler(EventLoop& loop, RunFlags& runFlags) : events(loop.events), runFlags(runFlags), running(loop) {}

    // A timed power-up lasts `value` milliseconds, or until `finishAllPowerups`, and then calls back. The booster
    // has no end of its own: the ring field ends it.
    void activatePowerup(PowerupId id, double value, Callback callback);

private:
    using EndStep = void (PowerupsHandler::*)();

    void startSlowMotion(double duration);
    void endSlowMotion();
    void endStarFest();
    void endScoreMultiplier();
    void endAfter(double duration, EndStep endStep, Callback callback);

    Dispatcher& events;
    RunFlags& runFlags;
    Scope running;
};

} // namespace tombrelle
