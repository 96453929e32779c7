// Turns a finger's vertical drag, and the speed at which it lets go, into degrees of the wheel. Down is clockwise.
#pragma once

#include <optional>

namespace tombrelle {

class WheelFling {
public:
    void grab(double fingerY);

    // Answers how far the wheel turns with this movement.
    double drag(double fingerY);

    // Once a frame while the finger is down. A resting finger keeps its last speed.
    void sample(double now);

    void release(double now);

    // Once a frame after the release. Answers how far the wheel turns, or nothing when it has become too slow.
    std::optional<double> coast(double now);

private:
    struct Sample {
        double position;
        double time;
    };

    double position = 0;
    std::optional<Sample> lastSample;
    double velocity = 0; // in units per ms under the finger, and in degrees per ms after the release
    double lastFrameTime = 0;
};

} // namespace tombrelle
