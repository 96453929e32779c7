// The geometry of a closed outline that does not cross itself.
#pragma once

#include "engine/geometry.hpp"

#include <span>
#include <vector>

namespace tombrelle {

// Positive when the outline runs clockwise on the screen.
double signedArea(std::span<const Point> outline);

// The step that moves a corner so that both of its sides move outward by one unit. Sharp corners move less.
Point outwardAt(std::span<const Point> outline, std::size_t corner, double area);

bool isInTriangle(Point point, Point a, Point b, Point c);

// Replaces `triangles` by indices, three to a triangle, that cover the outline.
void triangulate(std::span<const Point> outline, std::vector<int>& triangles);

} // namespace tombrelle
