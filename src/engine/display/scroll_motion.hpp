// The physics of scrolling along one axis: following a finger, gliding on, and springing back from beyond an end.
#pragma once

#include <array>

namespace tombrelle {

class ScrollMotion {
public:
    // However hard it is pulled, the content never leaves its ends by `stretch`.
    explicit ScrollMotion(double stretch) : stretch(stretch) {}

    // At rest it lies between minus the range and 0.
    double offset() const { return position; }
    void setRange(double length) { range = length; }

    void grab(double finger);
    void drag(double finger);
    void release();

    void step();

private:
    double overshootOf(double place) const;
    void glide();
    void spring();

    double stretch;
    double range = 0;
    double position = 0;
    double velocity = 0; // units a millisecond

    bool held = false;
    double fingerToContent = 0;
    std::array<double, 5> recentPositions{}; // one for each step while held, the latest first
    int stepsHeld = 0;
};

} // namespace tombrelle
