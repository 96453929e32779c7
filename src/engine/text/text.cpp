/*
 * Lays a string out as glyphs and paints them as rectangles under one transform. A new text or
 * font size arranges everything again, which renews the size, the glyphs and the ink that painting
 * and measuring then read. Pens count from the top-left corner of the text's box: the bounds add
 * that corner to each glyph, while painting moves the transform's origin there.
 */
#include "engine/text/text.hpp"

#include "engine/render/painter.hpp"
#include "engine/text/fonts.hpp"

#include <cmath>

namespace tombrelle {

Text::Text(Fonts& fonts, TextOptions options) : Sprite({}), fonts(fonts), options(std::move(options)) {
    arrange();
}

void Text::setText(std::string_view text) {
    if (text == options.text)
        return;
    options.text = text;
    arrange();
}

void Text::setFontSize(double fontSize) {
    options.fontSize = fontSize;
    arrange();
}

// The layout is dropped at once, but glyphs it has the typeface make stay there. They serve the
// current font and size only.
void Text::prepare(std::string_view characters) {
    TextLayout().arrange(characters, fonts.typeface(options.font, options.fontSize), 0, options.align);
}

void Text::arrange() {
    layout.arrange(options.text, fonts.typeface(options.font, options.fontSize), options.width, options.align);
    size = layout.size;
    ink = Bounds::nothing();
    for (const auto& [glyph, pen] : layout.glyphs) {
        const Bounds& place = glyph->place;
        ink = ink.united({pen.x + place.xMin, pen.y + place.yMin, pen.x + place.xMax, pen.y + place.yMax});
    }
}

Bounds Text::localInkBounds() const {
    return drawnBoundsUnder(Transform(1));
}

Bounds Text::drawnBoundsUnder(const Transform& transform) const {
    const Bounds box = localBounds();
    Bounds bounds = Bounds::nothing();
    for (const auto& [glyph, pen] : layout.glyphs) {
        const Bounds& place = glyph->place;
        const Bounds onBox{box.xMin + pen.x + place.xMin, box.yMin + pen.y + place.yMin, box.xMin + pen.x + place.xMax,
                           box.yMin + pen.y + place.yMax};
        // Boxing each glyph after the transform fits turned text more tightly than boxing the
        // whole ink would.
        bounds = bounds.united(transformed(transform, onBox));
    }
    return bounds;
}

void Text::paint(Painter& painter, const Transform& transform, double opacity) const {
    const Bounds box = localBounds();
    Point corner = transformed(transform, Point{box.xMin, box.yMin});

    // Upright text at its own size is sharpest with its glyphs exactly on the screen's pixels.
    if (std::abs(transform[0].x - 1) < 1e-6 && std::abs(transform[1].y - 1) < 1e-6)
        corner = painter.snapped(corner);
    Transform fromCorner = transform;
    // Turn and scale stay as they were. A glyph with its pen at 12 and an xMin of 0.5 starts 12.5
    // units from the corner.
    fromCorner[2] = {corner, 1};
    const Color color = tint(opacity);
    if (layout.glyphs.empty() || color.alpha <= 0 || !painter.isInSight(transformed(fromCorner, ink)))
        return;

    for (const auto& [glyph, pen] : layout.glyphs) {
        const Bounds& place = glyph->place;
        painter.rectangle(glyph->texture, glyph->area, fromCorner,
                          {pen.x + place.xMin, pen.y + place.yMin, pen.x + place.xMax, pen.y + place.yMax}, color,
                          blendMode);
    }
}

} // namespace tombrelle
