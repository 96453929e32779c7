// Keeps the game at sixty steps a second, whatever the monitor does. Times are milliseconds of any steady clock.
#pragma once

namespace tombrelle {

class FramePacer {
public:
    // After a longer stall the game slows down rather than running on unseen.
    static constexpr int maxStepsAtOnce = 3;

    explicit FramePacer(double now) : nextStep(now) {}

    // How many steps to take now. They count as taken.
    int takeDueSteps(double now);

    double timeUntilNextStep(double now) const { return nextStep > now ? nextStep - now : 0; }

private:
    double nextStep;
};

} // namespace tombrelle
