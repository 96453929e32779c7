#include "engine/display/shapes.hpp"

#include "engine/display/outline.hpp"
#include "engine/render/painter.hpp"

#include <glm/geometric.hpp>

#include <cmath>

namespace tombrelle {

void Shape::paintOutline(Painter& painter, const Transform& transform, double opacity, std::span<const Point> outline,
                         std::span<const int> triangles) const {
    const double area = signedArea(outline);
    if (std::abs(area) < 1e-6)
        return;
    const Point middle = localBounds().center();
    const auto corner = [&](std::size_t index, double offset, Color color, double across = 0) {
        const Point outward = offset == 0 ? Point{} : outwardAt(outline, index, area) * offset;
        return Painter::Corner{transformed(transform, middle + outline[index] + outward), {0.5, across}, color};
    };
    const auto band = [&](const Texture* brush, double from, Color inner, double to, Color outer) {
        for (std::size_t index = 0; index < outline.size(); ++index) {
            const std::size_t next = (index + 1) % outline.size();
            painter.quad(brush,
                         {corner(index, from, inner), corner(next, from, inner), corner(next, to, outer, 1),
                          corner(index, to, outer, 1)},
                         blendMode);
        }
    };

    // Edges fade out over one pixel, which smooths them without multisampling.
    const double pixel = 1 / (painter.pixelsPerUnit() * scaleOf(transform));
    if (const Color fill = tint(opacity); fill.alpha > 0) {
        for (std::size_t first = 0; first < triangles.size(); first += 3) {
            const auto last = corner(triangles[first + 2], 0, fill);
            painter.quad(nullptr,
                         {corner(triangles[first], 0, fill), corner(triangles[first + 1], 0, fill), last, last},
                         blendMode);
        }
        band(nullptr, 0, fill, pixel, fill.withAlpha(0));
    }
    if (stroke.width > 0) {
        const Color line = stroke.color.withAlpha(stroke.color.alpha * opacity);
        const double half = stroke.width / 2;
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
    const bool upright = std::abs(transform[0].y) < 1e-6;
    if (upright && stroke.width == 0) {
        if (fillColor().alpha > 0)
            painter.rectangle(nullptr, {}, transform, localBounds(), tint(opacity), blendMode);
        return;
    }
    const double right = size.width / 2;
    const double bottom = size.height / 2;
    const std::array<Point, 4> corners{{{-right, -bottom}, {right, -bottom}, {right, bottom}, {-right, bottom}}};
    paintOutline(painter, transform, opacity, corners, std::array{0, 1, 2, 0, 2, 3});
}

Circle::Circle(double radius, Color color) : Shape({2 * radius, 2 * radius}) {
    Sprite::setFillColor(color);
    // This many sides stay within a tenth of a unit of the true circle.
    const int sides = std::max(16, static_cast<int>(7 * std::sqrt(radius)));
    for (int side = 0; side < sides; ++side)
        outline.push_back(polar(360.0 * side / sides, radius));
    for (int side = 1; side + 1 < sides; ++side)
        triangles.insert(triangles.end(), {0, side, side + 1});
}

void Circle::paint(Painter& painter, const Transform& transform, double opacity) const {
    paintOutline(painter, transform, opacity, outline, triangles);
}

bool Circle::covers(Point local) const {
    return glm::distance(local, localBounds().center()) <= size.width / 2;
}

Polygon::Polygon(const std::vector<Point>& points, Color color) : Shape(Size{}) {
    Sprite::setFillColor(color);
    setPoints(points);
}

void Polygon::setPoints(const std::vector<Point>& points) {
    Bounds bounds = Bounds::nothing();
    for (const Point& point : points)
        bounds = bounds.united(point);
    size = bounds.size();
    anchorX = size.width > 0 ? -bounds.xMin / size.width : 0.5;
    anchorY = size.height > 0 ? -bounds.yMin / size.height : 0.5;

    outline.clear();
    for (const Point& point : points)
        outline.push_back(point - bounds.center());
    triangulate(outline, triangles);
}

void Polygon::paint(Painter& painter, const Transform& transform, double opacity) const {
    paintOutline(painter, transform, opacity, outline, triangles);
}

bool Polygon::covers(Point local) const {
    const Point point = local - localBounds().center();
    for (std::size_t first = 0; first < triangles.size(); first += 3)
        if (isInTriangle(point, outline[triangles[first]], outline[triangles[first + 1]],
                         outline[triangles[first + 2]]))
            return true;
    return false;
}

} // namespace tombrelle
