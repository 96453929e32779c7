// Points, sizes, upright rectangles and affine transforms. The y axis points down and angles turn clockwise.
#pragma once

#include <glm/ext/matrix_double3x3.hpp>
#include <glm/ext/vector_double2.hpp>

#include <algorithm>
#include <limits>
#include <numbers>

namespace tombrelle {

using Point = glm::dvec2;
using Transform = glm::dmat3;

struct Size {
    double width = 0;
    double height = 0;
};

struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    // Holds no point at all, so that uniting it with any bounds gives those bounds.
    static constexpr Bounds nothing() {
        constexpr double far = std::numeric_limits<double>::max();
        return {far, far, -far, -far};
    }
    static constexpr Bounds around(Point center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, center.x + size.width / 2,
                center.y + size.height / 2};
    }

    bool isNothing() const { return xMin > xMax || yMin > yMax; }
    double width() const { return isNothing() ? 0 : xMax - xMin; }
    double height() const { return isNothing() ? 0 : yMax - yMin; }
    Size size() const { return {width(), height()}; }
    Point center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }

    // Edges count as inside.
    bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    bool overlaps(const Bounds& b) const { return xMin < b.xMax && b.xMin < xMax && yMin < b.yMax && b.yMin < yMax; }

    Bounds united(const Bounds& b) const {
        return {std::min(xMin, b.xMin), std::min(yMin, b.yMin), std::max(xMax, b.xMax), std::max(yMax, b.yMax)};
    }
    Bounds united(Point p) const { return united(Bounds{p.x, p.y, p.x, p.y}); }
    Bounds intersected(const Bounds& b) const {
        return {std::max(xMin, b.xMin), std::max(yMin, b.yMin), std::min(xMax, b.xMax), std::min(yMax, b.yMax)};
    }

    bool operator==(const Bounds&) const = default;
};

constexpr double radians(double angle) {
    return angle * std::numbers::pi / 180;
}

constexpr double degrees(double angle) {
    return angle * 180 / std::numbers::pi;
}

// The same angle within [0, 360).
double withinOneTurn(double angle);

// The point at `radius` from the origin, `angle` degrees clockwise from the positive x axis.
Point polar(double angle, double radius);

inline Point transformed(const Transform& t, Point p) {
    return {t[0].x * p.x + t[1].x * p.y + t[2].x, t[0].y * p.x + t[1].y * p.y + t[2].y};
}

// The upright bounds around the transformed corners.
Bounds transformed(const Transform& transform, const Bounds& bounds);

Transform inverted(const Transform& transform);

// How much longer a transform makes things, averaged over its two axes.
double scaleOf(const Transform& transform);

} // namespace tombrelle
