/*
 * Stores a picture along with its size and paints it, tinted, into the sprite's bounds.
 */
#include "engine/display/image.hpp"

#include "engine/render/painter.hpp"

namespace tombrelle {

void Image::setPicture(Picture picture) {
    // Read before the move below hands the picture on.
    size = picture.size;
    shown = std::move(picture);
}

void Image::paint(Painter& painter, const Transform& transform, double opacity) const {
    painter.picture(shown, transform, Sprite::localBounds(), tint(opacity), blendMode, hollow);
}

} // namespace tombrelle
