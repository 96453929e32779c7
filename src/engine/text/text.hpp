// UTF-8 text, white until told otherwise. Its size is that of its box: the lines' height, and their width or the
// width asked for.
#pragma once

#include "engine/display/sprite.hpp"
#include "engine/text/text_layout.hpp"

namespace tombrelle {

class Fonts;

struct TextOptions {
    std::string text;
    std::string font;
    double fontSize = 32;
    double width = 0; // above 0, lines wrap at this width
    Align align = Align::left;
};

class Text : public Sprite {
public:
    Text(Fonts& fonts, TextOptions options);

    const std::string& text() const { return options.text; }
    void setText(std::string_view text);
    void setFontSize(double fontSize);

    // Rasterises these characters now, so that showing them later allocates nothing.
    void prepare(std::string_view characters);

    int lineCount() const { return layout.lineCount; }

    // The width of the widest line, which may be less than the box's.
    double lineWidth() const { return layout.lineWidth; }

    // Where the glyphs themselves lie in the text's own coordinates, which may reach past the lines' width by a
    // letter's overhang, and is nothing without glyphs.
    Bounds localInkBounds() const;

protected:
    void paint(Painter& painter, const Transform& transform, double opacity) const override;

private:
    // Where the glyphs themselves lie, which for wrapped lines of unequal length is less than the box.
    Bounds drawnBoundsUnder(const Transform& transform) const override;
    void arrange();

    Fonts& fonts;
    TextOptions options;
    TextLayout layout;
    Bounds ink; // around every glyph, from the box's top left corner
};

} // namespace tombrelle
