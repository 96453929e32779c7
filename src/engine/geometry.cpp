/*
 * Does the geometry that needs trigonometry or whole matrices, with angles in degrees.
 */
#include "engine/geometry.hpp"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace tombrelle {

double withinOneTurn(double angle) {
    // Rounding down, not toward zero, brings negative angles into range: -90 becomes 270, and 725
    // becomes 5.
    const double rest = angle - 360 * std::floor(angle / 360);
    return rest < 360 ? rest : 0; // a tiny negative angle rounds up to a whole turn
}

Point polar(double angle, double radius) {
    return {radius * std::cos(radians(angle)), radius * std::sin(radians(angle))};
}

Bounds transformed(const Transform& transform, const Bounds& bounds) {
    // The corners of nothing() are huge but real numbers, and uniting them would give bounds that
    // hold points.
    if (bounds.isNothing())
        return bounds;
    return Bounds::nothing()
        .united(transformed(transform, Point{bounds.xMin, bounds.yMin}))
        .united(transformed(transform, Point{bounds.xMax, bounds.yMin}))
        .united(transformed(transform, Point{bounds.xMax, bounds.yMax}))
        .united(transformed(transform, Point{bounds.xMin, bounds.yMax}));
}

// The transform must not flatten an axis: a scale of 0 has no inverse.
Transform inverted(const Transform& transform) {
    return glm::inverse(transform);
}

double scaleOf(const Transform& transform) {
    // The first two columns are the images of the unit axes, so scales of 2 and 4 give 3.
    return (glm::length(transform[0]) + glm::length(transform[1])) / 2;
}

} // namespace tombrelle
