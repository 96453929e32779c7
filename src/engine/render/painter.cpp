#include "engine/render/painter.hpp"

#include "engine/failure.hpp"

#include <cmath>
#include <utility>

namespace tombrelle {

namespace {

using PackedColor = std::array<std::uint8_t, 4>;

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

// The part of `whole` that `shares` marks, from 0 to 1 each way.
Bounds partOf(const Bounds& whole, const Bounds& shares) {
    const double width = whole.xMax - whole.xMin;
    const double height = whole.yMax - whole.yMin;
    return {whole.xMin + shares.xMin * width, whole.yMin + shares.yMin * height, whole.xMin + shares.xMax * width,
            whole.yMin + shares.yMax * height};
}

} // namespace

Painter::Painter(DrawList& list, Bounds view, double pixelsPerUnit) : list(list), resolution(pixelsPerUnit) {
    list.view = view;
    list.vertices.clear();
    list.batches.clear();
    list.confinements.assign(1, {.clip = view});
}

Point Painter::snapped(Point point) const {
    const Point corner{list.view.xMin, list.view.yMin};
    const Point pixels = (point - corner) * resolution;
    return corner + Point{std::round(pixels.x), std::round(pixels.y)} / resolution;
}

void Painter::picture(const Picture& picture, const Transform& transform, const Bounds& place, Color color,
                      BlendMode blend) {
    if (picture)
        rectangle(picture.texture.get(), picture.area, transform, partOf(place, picture.covered), color, blend);
}

void Painter::rectangle(const Texture* texture, const Bounds& area, const Transform& transform, const Bounds& place,
                        Color color, BlendMode blend) {
    const Point topLeft = transformed(transform, Point{place.xMin, place.yMin});
    const Point topRight = transformed(transform, Point{place.xMax, place.yMin});
    const Point bottomLeft = transformed(transform, Point{place.xMin, place.yMax});
    const Point bottomRight = topRight + bottomLeft - topLeft;
    if (!isInSight(Bounds::nothing().united(topLeft).united(topRight).united(bottomLeft).united(bottomRight)))
        return;
    const PackedColor packed = premultiplied(color, blend);
    append(texture, blend,
           {vertex(topLeft, {area.xMin, area.yMin}, packed, texture),
            vertex(topRight, {area.xMax, area.yMin}, packed, texture),
            vertex(bottomRight, {area.xMax, area.yMax}, packed, texture),
            vertex(bottomLeft, {area.xMin, area.yMax}, packed, texture)});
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
    append(texture, blend, vertices);
}

void Painter::append(const Texture* texture, BlendMode blend, const std::array<Vertex, 4>& corners) {
    const bool multiply = blend == BlendMode::multiply;
    const auto joins = [&](const Batch& batch) {
        return (!texture || !batch.texture || batch.texture == texture) && batch.multiply == multiply &&
               batch.confinement == confinement;
    };
    if (list.batches.empty() || !joins(list.batches.back()))
        list.batches.push_back({texture, multiply, confinement, static_cast<int>(list.vertices.size())});

    Batch& batch = list.batches.back();
    if (texture)
        batch.texture = texture;
    batch.vertexCount += 4;
    list.vertices.insert(list.vertices.end(), corners.begin(), corners.end());
}

int Painter::pushMask(const Picture& mask, const Transform& maskToContent) {
    Confinement next = list.confinements[confinement];
    if (next.maskCount == maxMaskDepth)
        panic("masks are nested too deeply");
    const Transform textureToMask{mask.size.width,       0, 0, 0, mask.size.height, 0, -mask.size.width / 2,
                                  -mask.size.height / 2, 1};
    next.masks.at(next.maskCount++) = {mask.texture.get(), inverted(maskToContent * textureToMask)};
    return push(next);
}

int Painter::pushClip(const Bounds& clip) {
    Confinement next = list.confinements[confinement];
    next.clip = next.clip.intersected(clip);
    if (next.clip.isNothing())
        next.clip = Bounds::nothing();
    return push(next);
}

int Painter::push(const Confinement& next) {
    list.confinements.push_back(next);
    return std::exchange(confinement, static_cast<int>(list.confinements.size()) - 1);
}

} // namespace tombrelle
