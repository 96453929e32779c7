/*
 * Draws an object into a draw list through a `Painter`, has the renderer turn the list into a
 * texture, and hands that out as a picture or, through `develop`, as pixels. Captures and
 * `develop` both go by way of `photograph`, which makes a target when it is given none. The draw
 * lists are kept from one capture to the next, one for each level of nesting.
 */
#include "engine/render/camera.hpp"

#include "engine/display/image.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/renderer.hpp"

#include <cmath>

namespace tombrelle {

namespace {

int pixels(double units, double pixelsPerUnit) {
    // Even a sliver gets one pixel: 0.2 units at 2 pixels per unit round to 0, which becomes 1.
    return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

} // namespace

std::shared_ptr<Texture> Camera::photograph(const DisplayObject& object, const Bounds& area, double pixelsPerUnit,
                                            Color background, std::shared_ptr<Texture> target) {
    // A nested capture may grow the vector while an outer one still draws into its list, so the
    // lists live on the heap and do not move.
    if (depth == sketches.size())
        sketches.push_back(std::make_unique<DrawList>());
    // Should the drawing throw, the depth stays too deep, which wastes a list and harms nothing.
    DrawList& list = *sketches[depth++];
    Painter painter(list, area, pixelsPerUnit);
    object.draw(painter, Transform(1), 1);
    --depth;
    if (!target)
        target = renderer.createTarget(pixels(area.width(), pixelsPerUnit), pixels(area.height(), pixelsPerUnit));
    renderer.render(list, *target, background);
    return target;
}

Picture Camera::capture(const DisplayObject& object, const Bounds& area, double pixelsPerUnit) {
    return {.texture = photograph(object, area, pixelsPerUnit, Color::transparent()), .size = area.size()};
}

Picture Camera::capture(const DisplayObject& object, const Bounds& area, std::shared_ptr<Texture> target) {
    return {.texture = photograph(object, area, screenResolution, Color::transparent(), std::move(target)),
            .size = area.size()};
}

std::shared_ptr<Texture> Camera::targetFor(Size size, std::shared_ptr<Texture> reusable) {
    const int width = pixels(size.width, screenResolution);
    const int height = pixels(size.height, screenResolution);
    // The size has to match to the pixel; a larger target is not reused either.
    if (reusable && reusable->width == width && reusable->height == height)
        return reusable;
    return renderer.createTarget(width, height);
}

Bitmap Camera::develop(const Picture& picture, Color background, double pixelsPerUnit) {
    const Image image(picture);
    return renderer.readPixels(*photograph(image, image.localBounds(), pixelsPerUnit, background));
}

bool Camera::saveJpeg(const Picture& picture, const std::filesystem::path& file, Color background,
                      double pixelsPerUnit) {
    return writeJpeg(develop(picture, background, pixelsPerUnit), file);
}

} // namespace tombrelle
