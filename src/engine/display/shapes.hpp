// Rectangles, circles and polygons, filled white until told otherwise.
#pragma once

#include "engine/display/sprite.hpp"

#include <array>
#include <span>
#include <vector>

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

    // The triangles that fill an outline, two to a quad where they share the quad's diagonal, as in (a, b, c) and
    // (a, c, d). A lone triangle gives its last corner twice.
    using Piece = std::array<int, 4>;

    // An outline as drawing needs it: points around the middle of the shape, the pieces that fill it, and what
    // `outwardAt`, `signedArea` and the points' bounds answer for them.
    struct Geometry {
        std::span<const Point> points;
        std::span<const Point> outward;
        std::span<const Piece> pieces;
        double area = 0;
        Bounds extent;
    };

    // An outline that stays from frame to frame, measured once whenever it changes. It keeps its memory, so that one
    // that changes in every frame does not allocate.
    class Outline {
    public:
        std::vector<Point> points;
        std::vector<int> triangles; // three indices of `points` each

        // Works out the rest, once the points and triangles are in place.
        void measure();
        Geometry geometry() const { return {points, outward, pieces, area, extent}; }

    private:
        std::vector<Point> outward;
        std::vector<Piece> pieces;
        double area = 0;
        Bounds extent;
    };

    void paintOutline(Painter& painter, const Transform& transform, double opacity, const Geometry& outline) const;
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
    Outline outline;
};

// An outline that does not cross itself. The polygon anchors itself so that its points keep their coordinates.
class Polygon : public Shape {
public:
    explicit Polygon(std::span<const Point> points, Color color = {});

    void setPoints(std::span<const Point> points);

protected:
    void paint(Painter& painter, const Transform& transform, double opacity) const override;
    bool covers(Point local) const override;

private:
    Outline outline;
};

} // namespace tombrelle
