/*
 * Works on a closed outline through cross products, whose sign tells which way a corner turns.
 * `signedArea` gives the direction of the whole outline, and `outwardAt` and `triangulate` use its
 * sign so that either direction works. Indices wrap around, which joins the last corner to the
 * first.
 */
#include "engine/display/outline.hpp"

#include <glm/geometric.hpp>

#include <array>
#include <memory_resource>
#include <numeric>

namespace tombrelle {

namespace {

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

// A side running right gives (0, -1), up on the screen and so outward on a clockwise outline.
// Coinciding points give zero instead of a division by zero.
Point normalOf(Point from, Point to) {
    const double length = glm::distance(from, to);
    return length > 0 ? Point{to.y - from.y, from.x - to.x} / length : Point{};
}

} // namespace

double signedArea(std::span<const Point> outline) {
    double twice = 0;
    for (std::size_t index = 0; index < outline.size(); ++index)
        twice += cross(outline[index], outline[(index + 1) % outline.size()]);
    return twice / 2;
}

Point outwardAt(std::span<const Point> outline, std::size_t corner, double area) {
    const Point before = normalOf(outline[(corner + outline.size() - 1) % outline.size()], outline[corner]);
    const Point after = normalOf(outline[corner], outline[(corner + 1) % outline.size()]);
    // At a right angle, normals (0, -1) and (1, 0) give (1, -1), one unit out for both sides. The
    // floor of 0.5 keeps the step at most 2 long.
    const Point mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.5);
    return area > 0 ? mitre : -mitre;
}

bool isInTriangle(Point point, Point a, Point b, Point c) {
    const auto [least, most] = std::minmax({cross(b - a, point - a), cross(c - b, point - b), cross(a - c, point - c)});
    return least >= 0 || most <= 0;
}

// Cuts off one ear after another: a convex corner whose triangle holds no other corner.
void triangulate(std::span<const Point> outline, std::vector<int>& triangles) {
    // Outlines that change in every frame are small, and should not cost an allocation.
    std::array<int, 32> room{};
    std::pmr::monotonic_buffer_resource memory(room.data(), sizeof room);
    std::pmr::vector<int> left(outline.size(), &memory);
    std::iota(left.begin(), left.end(), 0);

    const double area = signedArea(outline);
    triangles.clear();
    for (std::size_t at = 0; left.size() >= 3 && at < left.size();) {
        const int a = left[(at + left.size() - 1) % left.size()];
        const int b = left[at];
        const int c = left[(at + 1) % left.size()];
        const auto intrudes = [&](int other) {
            const Point& point = outline[other];
            // Points that coincide with one of the triangle's own corners do not count as
            // intruders.
            return point != outline[a] && point != outline[b] && point != outline[c] &&
                   isInTriangle(point, outline[a], outline[b], outline[c]);
        };
        const double bend = cross(outline[b] - outline[a], outline[c] - outline[b]) * area;
        if (bend < 0 || (bend > 0 && std::ranges::any_of(left, intrudes))) {
            ++at;
            continue;
        }
        // A bend of 0, from a corner on a straight line or a doubled point, is dropped without a
        // triangle.
        if (bend > 0)
            triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        // A removal can turn a neighbour into an ear, so the search starts over. A pass that finds
        // none ends the loop.
        at = 0;
    }
}

} // namespace tombrelle
