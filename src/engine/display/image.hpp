// Shows a picture, tinted by the fill colour.
#pragma once

#include "engine/display/sprite.hpp"

namespace tombrelle {

class Image : public Sprite {
public:
    explicit Image(Picture picture) : Sprite(picture.size), shown(std::move(picture)) {}
    Image(Picture picture, Size size) : Sprite(size), shown(std::move(picture)) {}

    const Picture& picture() const { return shown; }

    // Shows another picture, at that picture's own size.
    void setPicture(Picture picture);
    void setSize(Size newSize) { size = newSize; }

    // How far out from its middle, as a share of half its size, the picture is clear. Drawing leaves that part out.
    double hollow = 0;

protected:
    void paint(Painter& painter, const Transform& transform, double opacity) const override;

private:
    Picture shown;
};

} // namespace tombrelle
