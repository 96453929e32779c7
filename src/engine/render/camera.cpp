#include "engine/render/camera.hpp"

#include "engine/display/image.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/renderer.hpp"

#include <cmath>

namespace tombrelle {

namespace {

std::shared_ptr<Texture> photograph(Renderer& renderer, const DisplayObject& object, const Bounds& area,
                                    double pixelsPerUnit, Color background) {
    DrawList list;
    Painter painter(list, area, pixelsPerUnit);
    object.draw(painter, Transform(1), 1);

    const auto pixels = [&](double units) { return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit))); };
    std::shared_ptr<Texture> target = renderer.createTarget(pixels(area.width()), pixels(area.height()));
    renderer.render(list, *target, background);
    return target;
}

} // namespace

Picture Camera::capture(const DisplayObject& object, const Bounds& area, double pixelsPerUnit) {
    return {.texture = photograph(renderer, object, area, pixelsPerUnit, Color::transparent()), .size = area.size()};
}

Bitmap Camera::flatten(const Picture& picture, Color background, double pixelsPerUnit) {
    const Image image(picture);
    return renderer.readPixels(*photograph(renderer, image, image.localBounds(), pixelsPerUnit, background));
}

} // namespace tombrelle
