// Breaks UTF-8 text into lines and gives every glyph its place.
#pragma once

#include "engine/geometry.hpp"

#include <string_view>
#include <vector>

namespace tombrelle {

class Typeface;
struct Glyph;

enum class Align { left, center, right };

struct TextLayout {
    struct PlacedGlyph {
        const Glyph* glyph;
        Point pen; // from the top-left corner of the box
    };

    // With a box width above 0, lines break at blanks, and inside a word only when it fills a line by itself.
    void arrange(std::string_view text, Typeface& typeface, double boxWidth, Align align);

    std::vector<PlacedGlyph> glyphs;
    Size size;
    int lineCount = 0;
    double lineWidth = 0;
};

} // namespace tombrelle
