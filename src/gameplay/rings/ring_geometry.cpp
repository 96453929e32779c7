/*
 * Converts between signed radii and ring numbers on a geometric scale, and fits pictures to a
 * circle.
 */
#include "gameplay/rings/ring_geometry.hpp"

#include "core/properties/gameplay.hpp"

#include <cmath>

namespace tombrelle {

double getRingNumber(double y) {
    // The ratio must be positive, so `y` has to share the sign of `minimumRingSize`.
    return std::log(y / properties::minimumRingSize) / std::log(properties::ringDistancePowerBase);
}

double getRingYPosition(double realNumber) {
    return properties::minimumRingSize * std::pow(properties::ringDistancePowerBase, realNumber);
}

double chordFitScale(double y, double spread, double width) {
    // Radius 100 and 60 degrees give a chord of 100, so a picture 200 wide gets scale 0.5.
    return 2 * std::abs(y) * std::sin(radians(spread / 2)) / width;
}

Point pointOnRing(double y, double angle) {
    return {-y * std::sin(radians(angle)), y * std::cos(radians(angle))};
}

} // namespace tombrelle
