// Fills a draw list, skipping what lies out of sight or is hidden, and starting a new batch only when it must.
#pragma once

#include "engine/color.hpp"
#include "engine/render/blend_mode.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/picture.hpp"

namespace tombrelle {

class Painter {
public:
    // A corner of a quad, in content coordinates.
    struct Corner {
        Point position;
        Point texel;
        Color color;
    };

    // Empties the list and keeps its memory.
    Painter(DrawList& list, Bounds view, double pixelsPerUnit);

    double pixelsPerUnit() const { return resolution; }
    bool isInSight(const Bounds& bounds) const { return bounds.overlaps(list.confinements[confinement].clip); }

    // The nearest corner of a pixel.
    Point snapped(Point point) const;

    // Stretches a picture over a rectangle of the transform's coordinates. A picture whose middle is clear, out to
    // `hollow` times half its size, can leave that part out, which saves the graphics card its pixels.
    void picture(const Picture& picture, const Transform& transform, const Bounds& place, Color color, BlendMode blend,
                 double hollow = 0);

    // The same with an area of a texture, or with plain colour when there is no texture.
    void rectangle(const Texture* texture, const Bounds& area, const Transform& transform, const Bounds& place,
                   Color color, BlendMode blend);

    // Any convex quad. Give a corner twice for a triangle.
    void quad(const Texture* texture, const std::array<Corner, 4>& corners, BlendMode blend);

    // Each of these holds until `restore` is given what it returned.
    [[nodiscard]] int pushMask(const Picture& mask, const Transform& maskToContent);
    [[nodiscard]] int pushClip(const Bounds& clip);
    void restore(int previous) { confinement = previous; }

private:
    bool isFairlySharp(const Picture& picture, const Transform& transform, const Bounds& place) const;
    void ring(const Picture& picture, const Transform& transform, const Bounds& place, Color color, BlendMode blend,
              double hollow);
    int push(const Confinement& next);
    bool hidesTheView(const std::array<Vertex, 4>& corners) const;
    // With the most texels that the quad lays across a unit.
    void append(const Texture* texture, BlendMode blend, const std::array<Vertex, 4>& corners, double texelsPerUnit);

    DrawList& list;
    double resolution;
    int confinement = 0;
};

} // namespace tombrelle
