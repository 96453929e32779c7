// Rectangles, circles and polygons, filled white until told otherwise.
#pragma once

#include "engine/display/sprite.hpp"

#include <span>

namespace tombrelle {

// A line along a shape's outline, half inside it and half outside.
struct Stroke {
    double width = 0;
    Color color;
    Picture brush; // when set, laid across the line
};

class Shape : public Sprite {
public:
    Stroke stroke;

protected:
    using Sprite::Sprite;

    // The outline's points lie around the middle of the shape, and triangles index them.
    void paintOutline(Painter& painter, const Transform& transform, double opacity, std::span<const Point> outline,
                      std::span<const int> triangles) const;
};

class Rectangle : public Shape {
public:
    explicit Rectangle(Size size, Color color = {});

    void setSize(Size newSize) { size = newSize; }

protected:
    void paint(Painter& painter, const Transform& transform, double opacity) const override;
};

class Circle : public Shape {
public:
    explicit Circle(double radius, Color color = {});

protected:
    void paint(Painter& painter, const Transform& transform, double opacity) const override;
    bool covers(Point local) const override;

private:
    std::vector<Point> outline;
    std::vector<int> triangles;
};

// An outline that does not cross itself. The polygon anchors itself so that its points keep their coordinates.
class Polygon : public Shape {
public:
    explicit Polygon(const std::vector<Point>& points, Color color = {});

    void setPoints(const std::vector<Point>& points);

protected:
    void paint(Painter& painter, const Transform& transform, double opacity) const override;
    bool covers(Point local) const override;

private:
    std::vector<Point> outline;
    std::vector<int> triangles;
};

} // namespace tombrelle
