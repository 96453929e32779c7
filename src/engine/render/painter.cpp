/*
 * Turns pictures, rectangles and free quads into the vertices and batches of a `DrawList`, which
 * it empties first. Shapes pass through `rectangle` or `quad`, which drop what is out of sight,
 * and then through `append`, which joins them to the last batch where it can. Masks and clips are
 * entries in a list of confinements, and the index of the one in force is stamped on each new
 * batch. Drawing order is the order of the calls, so a change of texture, blending or confinement
 * can cost a further batch.
 */
#include "engine/render/painter.hpp"

#include "engine/failure.hpp"
#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tombrelle {

namespace {

using PackedColor = std::array<std::uint8_t, 4>;

// Colour levels are scaled by alpha and rounded: full red at an alpha of 0.5 gives 127.5 + 0.5, so
// 128. Additive drawing keeps the scaled colour but stores an alpha of 0, so the blending takes
// nothing away from what lies beneath.
PackedColor premultiplied(Color color, BlendMode blend) {
    const double alpha = std::clamp(color.alpha, 0.0, 1.0) * 255;
    const auto channel = [alpha](double level) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call we cannot afford here
        return static_cast<std::uint8_t>(std::clamp(level, 0.0, 1.0) * alpha + 0.5);
    };
    return {channel(color.red), channel(color.green), channel(color.blue), channel(blend == BlendMode::add ? 0 : 1)};
}

Vertex vertex(Point position, Point texel, PackedColor color, const Texture* texture) {
    return {static_cast<float>(position.x),
            static_cast<float>(position.y),
            static_cast<float>(texel.x),
            static_cast<float>(texel.y),
            color,
            texture ? 0.0F : 1.0F};
}

// The most texels that a triangle of a quad lays across a unit: the largest singular value of its mapping from the
// view to the texture. Zero for a triangle without area, such as the half of a quad with a corner given twice.
double texelsPerUnit(const Texture& texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    const double x1 = b.x - a.x;
    const double y1 = b.y - a.y;
    const double x2 = c.x - a.x;
    const double y2 = c.y - a.y;
    // Twice the triangle's signed area, and the divisor that solves for the four slopes below. A
    // picture 100 texels wide and high on a square of 50 units gives uAlongX and vAlongY of 2 and
    // the others 0, so the answer is 2.
    const double area = x1 * y2 - x2 * y1;
    if (std::abs(area) < 1e-9)
        return 0;
    const double u1 = (b.u - a.u) * texture.width;
    const double v1 = (b.v - a.v) * texture.height;
    const double u2 = (c.u - a.u) * texture.width;
    const double v2 = (c.v - a.v) * texture.height;
    const double uAlongX = (u1 * y2 - u2 * y1) / area;
    const double uAlongY = (u2 * x1 - u1 * x2) / area;
    const double vAlongX = (v1 * y2 - v2 * y1) / area;
    const double vAlongY = (v2 * x1 - v1 * x2) / area;
    // The squares of the two singular values add up to `squares`, and their product is the
    // determinant squared, so the larger is the greater root of a quadratic. Rounding can push the
    // term under the inner root slightly below 0 when both are equal, hence the `max`.
    const double squares = uAlongX * uAlongX + uAlongY * uAlongY + vAlongX * vAlongX + vAlongY * vAlongY;
    const double determinant = uAlongX * vAlongY - uAlongY * vAlongX;
    return std::sqrt((squares + std::sqrt(std::max(0.0, squares * squares - 4 * determinant * determinant))) / 2);
}

// Whether the convex quad holds every corner of the bounds. Its corners may run either way round.
bool covers(const std::array<Vertex, 4>& quad, const Bounds& bounds) {
    // Adds up to twice the signed area, whose sign tells which way round the corners run. A quad
    // that adds up to 0 covers nothing.
    double turn = 0;
    for (int i = 0; i < 4; ++i) {
        const Vertex& from = quad[i];
        const Vertex& to = quad[(i + 1) % 4];
        turn += from.x * to.y - to.x * from.y;
    }
    const double way = turn > 0 ? 1 : -1;
    const auto inside = [&](double x, double y) {
        for (int i = 0; i < 4; ++i) {
            const Vertex& from = quad[i];
            const Vertex& to = quad[(i + 1) % 4];
            // A point on an edge gives 0 and counts as inside, so a rectangle of exactly the
            // view's size covers it.
            if (way * ((to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x)) < 0)
                return false;
        }
        return true;
    };
    return turn != 0 && inside(bounds.xMin, bounds.yMin) && inside(bounds.xMax, bounds.yMin) &&
           inside(bounds.xMax, bounds.yMax) && inside(bounds.xMin, bounds.yMax);
}

// The part of `whole` that `shares` marks, from 0 to 1 each way.
Bounds partOf(const Bounds& whole, const Bounds& shares) {
    // A whole from 100 to 300 with shares from 0.25 to 0.75 gives 150 to 250.
    const double width = whole.xMax - whole.xMin;
    const double height = whole.yMax - whole.yMin;
    return {whole.xMin + shares.xMin * width, whole.yMin + shares.yMin * height, whole.xMin + shares.xMax * width,
            whole.yMin + shares.yMax * height};
}

} // namespace

Painter::Painter(DrawList& list, Bounds view, double pixelsPerUnit) : list(list), resolution(pixelsPerUnit) {
    list.view = view;
    list.ground.reset();
    list.vertices.clear();
    list.batches.clear();
    // Entry 0 limits drawing to the view alone. Later entries are appended and this one is left as
    // it is.
    list.confinements.assign(1, {.clip = view});
}

Point Painter::snapped(Point point) const {
    const Point corner{list.view.xMin, list.view.yMin};
    // Rounds in pixels counted from the view's corner, since the pixel grid starts there and not
    // at 0. With the corner at 0 and 2 pixels per unit, 3.3 becomes 6.6, then 7, then 3.5.
    const Point pixels = (point - corner) * resolution;
    return corner + Point{std::round(pixels.x), std::round(pixels.y)} / resolution;
}

void Painter::picture(const Picture& picture, const Transform& transform, const Bounds& place, Color color,
                      BlendMode blend, double hollow) {
    if (!picture)
        return;
    // The ring stretches the picture's area over the full place, so it is used only when the
    // picture covers all of it. Otherwise the rectangle below shrinks to the covered part.
    if (hollow > 0 && picture.covered == Bounds{0, 0, 1, 1} && isFairlySharp(picture, transform, place)) {
        ring(picture, transform, place, color, blend, hollow);
        return;
    }
    rectangle(picture.texture.get(), picture.area, transform, partOf(place, picture.covered), color, blend);
}

// Shrunk far, a picture reads its smallest mipmaps, which spread its edge into the clear middle; and it is small then.
bool Painter::isFairlySharp(const Picture& picture, const Transform& transform, const Bounds& place) const {
    constexpr double mostTexelsPerPixel = 8;
    // The top edge as it lies in the view, so that scaling and rotation count. At 50 units and 2
    // pixels per unit it spans 100 pixels, which allows up to 800 texels across.
    const Point across =
        transformed(transform, Point{place.xMax, place.yMin}) - transformed(transform, Point{place.xMin, place.yMin});
    return picture.area.width() * picture.texture->width <= mostTexelsPerPixel * glm::length(across) * resolution;
}

// Quads between a polygon inside the clear middle and the picture's edge. Every eighth ray meets a corner, so that
// the outer side of each quad runs along one edge.
void Painter::ring(const Picture& picture, const Transform& transform, const Bounds& place, Color color,
                   BlendMode blend, double hollow) {
    constexpr int sides = 32;
    const Point center = place.center();
    const Point half{place.width() / 2, place.height() / 2};
    // Takes a place in shares of the half size, from -1 to 1 each way with 0 in the middle, and
    // finds both its position and its texel.
    const auto corner = [&](Point share) {
        const Point local = center + share * half;
        const Point texel{picture.area.xMin + (share.x + 1) / 2 * picture.area.width(),
                          picture.area.yMin + (share.y + 1) / 2 * picture.area.height()};
        return Corner{transformed(transform, local), texel, color};
    };
    std::array<Corner, sides> inner;
    std::array<Corner, sides> outer;
    for (int side = 0; side < sides; ++side) {
        const double angle = 2 * std::numbers::pi * side / sides;
        const Point ray{std::cos(angle), std::sin(angle)};
        // The sides between these points cut inside the circle of radius `hollow`, so no part of
        // the picture beyond that circle is left out.
        inner[side] = corner(ray * hollow);
        // Dividing by the longer coordinate pushes the ray out to the edge: at 45 degrees both are
        // about 0.707, which gives the corner (1, 1).
        outer[side] = corner(ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    }
    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        quad(picture.texture.get(), {inner[side], inner[next], outer[next], outer[side]}, blend);
    }
}

void Painter::rectangle(const Texture* texture, const Bounds& area, const Transform& transform, const Bounds& place,
                        Color color, BlendMode blend) {
    const Point topLeft = transformed(transform, Point{place.xMin, place.yMin});
    const Point topRight = transformed(transform, Point{place.xMax, place.yMin});
    const Point bottomLeft = transformed(transform, Point{place.xMin, place.yMax});
    // Holds because the transform is affine and keeps a rectangle a parallelogram, which spares
    // transforming a fourth point.
    const Point bottomRight = topRight + bottomLeft - topLeft;
    if (!isInSight(Bounds::nothing().united(topLeft).united(topRight).united(bottomLeft).united(bottomRight)))
        return;
    const PackedColor packed = premultiplied(color, blend);
    const std::array<Vertex, 4> corners{vertex(topLeft, {area.xMin, area.yMin}, packed, texture),
                                        vertex(topRight, {area.xMax, area.yMin}, packed, texture),
                                        vertex(bottomRight, {area.xMax, area.yMax}, packed, texture),
                                        vertex(bottomLeft, {area.xMin, area.yMax}, packed, texture)};
    // Both triangles of a parallelogram map the same way.
    append(texture, blend, corners, texture ? texelsPerUnit(*texture, corners[0], corners[1], corners[2]) : 0);
}

void Painter::quad(const Texture* texture, const std::array<Corner, 4>& corners, BlendMode blend) {
    Bounds bounds = Bounds::nothing();
    for (const Corner& corner : corners)
        bounds = bounds.united(corner.position);
    if (!isInSight(bounds))
        return;
    std::array<Vertex, 4> vertices;
    std::ranges::transform(corners, vertices.begin(), [&](const Corner& corner) {
        return vertex(corner.position, corner.texel, premultiplied(corner.color, blend), texture);
    });
    // Free corners can make the two triangles map differently, so the denser one decides.
    append(texture, blend, vertices,
           texture ? std::max(texelsPerUnit(*texture, vertices[0], vertices[1], vertices[2]),
                              texelsPerUnit(*texture, vertices[0], vertices[2], vertices[3]))
                   : 0);
}

void Painter::append(const Texture* texture, BlendMode blend, const std::array<Vertex, 4>& corners,
                     double texelsPerUnit) {
    if (!texture && blend == BlendMode::normal && hidesTheView(corners)) {
        // What was drawn so far would be hidden, so it goes. The confinements stay, because
        // `confinement` and the indices that `push` handed out still point into them.
        list.vertices.clear();
        list.batches.clear();
        list.ground = corners[0].color;
        return;
    }

    const bool multiply = blend == BlendMode::multiply;
    // Only the last batch is asked, which keeps the drawing order. Solid quads fit any texture,
    // and a batch of solids takes on the first texture that joins it: solid, A, solid, B makes two
    // batches, the first three in one and B alone in the next. Normal and additive drawing can
    // share a batch, as they differ only in vertex alpha.
    const auto joins = [&](const Batch& batch) {
        return (!texture || !batch.texture || batch.texture == texture) && batch.multiply == multiply &&
               batch.confinement == confinement;
    };
    if (list.batches.empty() || !joins(list.batches.back()))
        list.batches.push_back({.texture = texture,
                                .hasSolid = !texture,
                                .multiply = multiply,
                                .confinement = confinement,
                                .firstVertex = static_cast<int>(list.vertices.size())});

    Batch& batch = list.batches.back();
    batch.hasSolid = batch.hasSolid || !texture;
    if (texture) {
        batch.texture = texture;
        // The densest quad speaks for the whole batch.
        batch.texelsPerUnit = std::max(batch.texelsPerUnit, static_cast<float>(texelsPerUnit));
    }
    batch.vertexCount += 4;
    list.vertices.insert(list.vertices.end(), corners.begin(), corners.end());
}

bool Painter::hidesTheView(const std::array<Vertex, 4>& corners) const {
    const Confinement& limits = list.confinements[confinement];
    const auto isOpaqueAndEven = [&](const Vertex& corner) {
        return corner.color[3] == 255 && corner.color == corners[0].color;
    };
    // A mask could let the earlier drawing show through, and a clip smaller than the view would
    // leave some of it bare, so either rules this out.
    return limits.maskCount == 0 && limits.clip.intersected(list.view) == list.view &&
           std::ranges::all_of(corners, isOpaqueAndEven) && covers(corners, list.view);
}

int Painter::pushMask(const Picture& mask, const Transform& maskToContent) {
    // Starting from a copy keeps the outer masks and the clip in force under the new one.
    Confinement next = list.confinements[confinement];
    if (next.maskCount == maxMaskDepth)
        panic("masks are nested too deeply");
    // Takes texture coordinates from 0 to 1 to units around the mask's middle: with a width of
    // 200, 0 lands at -100 and 1 at 100. The inverse below leads from content back to the texture.
    const Transform textureToMask{mask.size.width,       0, 0, 0, mask.size.height, 0, -mask.size.width / 2,
                                  -mask.size.height / 2, 1};
    next.masks.at(next.maskCount++) = {mask.texture.get(), inverted(maskToContent * textureToMask)};
    return push(next);
}

int Painter::pushClip(const Bounds& clip) {
    Confinement next = list.confinements[confinement];
    // A nested clip can only narrow the one around it. Where the two do not meet, one fixed empty
    // value takes the place of the intersection.
    next.clip = next.clip.intersected(clip);
    if (next.clip.isNothing())
        next.clip = Bounds::nothing();
    return push(next);
}

int Painter::push(const Confinement& next) {
    list.confinements.push_back(next);
    // Puts the new entry in force and answers the index of the one before, by which a caller can
    // go back. With only entry 0 in the list, the new one becomes 1 and the answer is 0.
    return std::exchange(confinement, static_cast<int>(list.confinements.size()) - 1);
}

} // namespace tombrelle
