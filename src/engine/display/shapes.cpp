/*
 * Draws filled and stroked outlines whose points lie around the shape's middle. `Circle` and
 * `Polygon` keep an `Outline`, in which `measure` must run after each change of points or
 * triangles, because painting reads what it derives. `Rectangle` keeps none and works out its
 * corners while painting. All of them hand their geometry to `paintOutline`, which lays down the
 * fill, its soft edge and then the stroke.
 */
#include "engine/display/shapes.hpp"

#include "engine/display/outline.hpp"
#include "engine/render/painter.hpp"

#include <glm/geometric.hpp>

#include <cmath>

namespace tombrelle {

void Shape::Outline::measure() {
    area = signedArea(points);
    outward.resize(points.size());
    extent = Bounds::nothing();
    for (std::size_t index = 0; index < points.size(); ++index) {
        outward[index] = outwardAt(points, index, area);
        extent = extent.united(points[index]);
    }
    pieces.clear();
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        const int a = triangles[first];
        const int b = triangles[first + 1];
        const int c = triangles[first + 2];
        const std::size_t next = first + 3;
        // Two triangles in a row that share the diagonal a to c become one quad: (3, 0, 1) and (3,
        // 1, 2) give (3, 0, 1, 2). Moving `first` on skips the second of them.
        if (next + 2 < triangles.size() && triangles[next] == a && triangles[next + 1] == c) {
            pieces.push_back({a, b, c, triangles[next + 2]});
            first = next;
        } else {
            pieces.push_back({a, b, c, c});
        }
    }
}

void Shape::paintOutline(Painter& painter, const Transform& transform, double opacity, const Geometry& outline) const {
    // An outline without area has no outward side, so neither its fill nor its stroke is drawn.
    if (std::abs(outline.area) < 1e-6)
        return;

    // Edges fade out over one pixel, which smooths them without multisampling.
    const double pixel = 1 / (painter.pixelsPerUnit() * scaleOf(transform));
    const Color fill = tint(opacity);
    const bool isStroked = stroke.width > 0;
    if (fill.alpha <= 0 && !isStroked)
        return;
    const Point middle = localBounds().center();
    // No corner moves further out than four times its offset, so a shape whose reach is out of sight draws nothing.
    const double reach = 4 * (pixel + (isStroked ? stroke.width / 2 : 0));
    const Bounds extent = outline.extent;
    if (!painter.isInSight(
            transformed(transform, Bounds{middle.x + extent.xMin - reach, middle.y + extent.yMin - reach,
                                          middle.x + extent.xMax + reach, middle.y + extent.yMax + reach})))
        return;

    const auto corner = [&](std::size_t index, double offset, Color color, double across = 0) {
        const Point outward = offset == 0 ? Point{} : outline.outward[index] * offset;
        return Painter::Corner{transformed(transform, middle + outline.points[index] + outward), {0.5, across}, color};
    };
    // Lays a closed ring of quads between two offsets from the outline, each starting at the
    // corners where the last one ended. The texture coordinate runs from 0 at `from` to 1 at `to`,
    // which lays a brush across the line.
    const auto band = [&](const Texture* brush, double from, Color inner, double to, Color outer) {
        const std::size_t count = outline.points.size();
        Painter::Corner innerStart = corner(0, from, inner);
        Painter::Corner outerStart = corner(0, to, outer, 1);
        for (std::size_t index = 0; index < count; ++index) {
            const std::size_t next = (index + 1) % count;
            const Painter::Corner innerEnd = corner(next, from, inner);
            const Painter::Corner outerEnd = corner(next, to, outer, 1);
            painter.quad(brush, {innerStart, innerEnd, outerEnd, outerStart}, blendMode);
            innerStart = innerEnd;
            outerStart = outerEnd;
        }
    };

    if (fill.alpha > 0) {
        for (const auto& [a, b, c, d] : outline.pieces)
            painter.quad(nullptr, {corner(a, 0, fill), corner(b, 0, fill), corner(c, 0, fill), corner(d, 0, fill)},
                         blendMode);
        // The fade lies wholly outside the outline, so the fill keeps its full size.
        band(nullptr, 0, fill, pixel, fill.withAlpha(0));
    }
    if (isStroked) {
        const Color line = stroke.color.withAlpha(stroke.color.alpha * opacity);
        const double half = stroke.width / 2;
        // With a width of 4 and a pixel of 1, the line is solid from -2 to 2 and fades out to 3
        // and to -3. A line with a brush gets no fading bands.
        band(stroke.brush.texture.get(), -half, line, half, line);
        if (!stroke.brush) {
            band(nullptr, half, line, half + pixel, line.withAlpha(0));
            band(nullptr, -half, line, -half - pixel, line.withAlpha(0));
        }
    }
}

Rectangle::Rectangle(Size size, Color color) : Shape(size) {
    Sprite::setFillColor(color);
}

void Rectangle::paint(Painter& painter, const Transform& transform, double opacity) const {
    // The x axis stays level under this transform, so without a stroke one plain rectangle does,
    // with no fading edge.
    const bool upright = std::abs(transform[0].y) < 1e-6;
    if (upright && stroke.width == 0) {
        if (fillColor().alpha > 0)
            painter.rectangle(nullptr, {}, transform, localBounds(), tint(opacity), blendMode);
        return;
    }
    // Taken from `size` at each paint, which is why `setSize` has nothing to measure again.
    const double right = size.width / 2;
    const double bottom = size.height / 2;
    const std::array<Point, 4> corners{{{-right, -bottom}, {right, -bottom}, {right, bottom}, {-right, bottom}}};
    const double area = signedArea(corners);
    std::array<Point, 4> outward;
    for (std::size_t index = 0; index < corners.size(); ++index)
        outward[index] = outwardAt(corners, index, area);
    constexpr std::array<Piece, 1> whole{{{0, 1, 2, 3}}};
    // The geometry only points to these local arrays, so it must not outlive this call.
    paintOutline(painter, transform, opacity, {corners, outward, whole, area, {-right, -bottom, right, bottom}});
}

Circle::Circle(double radius, Color color) : Shape({2 * radius, 2 * radius}) {
    Sprite::setFillColor(color);
    // This many sides stay within a tenth of a unit of the true circle.
    const int sides = std::max(16, static_cast<int>(7 * std::sqrt(radius)));
    for (int side = 0; side < sides; ++side)
        outline.points.push_back(polar(360.0 * side / sides, radius));
    // A fan around corner 0, in an order that lets `measure` pair neighbours up: 16 sides give 14
    // triangles and then 7 quads.
    for (int side = 1; side + 1 < sides; ++side)
        outline.triangles.insert(outline.triangles.end(), {0, side, side + 1});
    outline.measure();
}

void Circle::paint(Painter& painter, const Transform& transform, double opacity) const {
    paintOutline(painter, transform, opacity, outline.geometry());
}

// Tests against the true circle, not the polygon that is drawn.
bool Circle::covers(Point local) const {
    return glm::distance(local, localBounds().center()) <= size.width / 2;
}

Polygon::Polygon(std::span<const Point> points, Color color) : Shape(Size{}) {
    Sprite::setFillColor(color);
    setPoints(points);
}

void Polygon::setPoints(std::span<const Point> points) {
    Bounds bounds = Bounds::nothing();
    for (const Point& point : points)
        bounds = bounds.united(point);
    size = bounds.size();
    // Points from x = 10 to 50 give a width of 40 and an anchor of -0.25, which puts the left
    // bound back at 10. Without a width there is nothing to divide by, and the middle serves.
    anchorX = size.width > 0 ? -bounds.xMin / size.width : 0.5;
    anchorY = size.height > 0 ? -bounds.yMin / size.height : 0.5;

    outline.points.clear();
    for (const Point& point : points)
        outline.points.push_back(point - bounds.center());
    // The order matters: `triangulate` needs the new points, and `measure` needs both.
    triangulate(outline.points, outline.triangles);
    outline.measure();
}

void Polygon::paint(Painter& painter, const Transform& transform, double opacity) const {
    paintOutline(painter, transform, opacity, outline.geometry());
}

bool Polygon::covers(Point local) const {
    // The corners are stored around the middle, so the point is moved there too. Testing the
    // triangles keeps the notches of a concave polygon from being hit.
    const Point point = local - localBounds().center();
    const std::vector<Point>& corners = outline.points;
    const std::vector<int>& triangles = outline.triangles;
    for (std::size_t first = 0; first < triangles.size(); first += 3)
        if (isInTriangle(point, corners[triangles[first]], corners[triangles[first + 1]],
                         corners[triangles[first + 2]]))
            return true;
    return false;
}

} // namespace tombrelle
