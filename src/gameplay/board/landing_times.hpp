// When the hero last landed, which tells the camera how hurried the player is.
#pragma once

#include <optional>

namespace tombrelle {

class LandingTimes {
public:
    void add(double now) {
        timeBetween = last ? now - *last : 0;
        last = now;
    }

    double getTimeFromLastJump(double now) const { return now - last.value_or(0); }

    // 0 before the second landing.
    double getTimeBetweenLastJumps() const { return timeBetween; }

private:
    std::optional<double> last;
    double timeBetween = 0;
};

} // namespace tombrelle
