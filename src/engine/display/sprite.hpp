// A display object with a size and a colour of its own: the base of images, shapes and texts.
#pragma once

#include "engine/display/display_object.hpp"
#include "engine/render/blend_mode.hpp"

namespace tombrelle {

class Sprite : public DisplayObject {
public:
    BlendMode blendMode = BlendMode::normal;

    Color fillColor() const { return fill; }
    void setFillColor(Color color) override { fill = color; }

    Bounds localBounds() const override {
        return {-anchorX * size.width, -anchorY * size.height, (1 - anchorX) * size.width, (1 - anchorY) * size.height};
    }

protected:
    explicit Sprite(Size size) : size(size) {}

    // The fill colour, faded.
    Color tint(double opacity) const { return fill.withAlpha(fill.alpha * opacity); }

    Size size;

private:
    Color fill;
};

} // namespace tombrelle
