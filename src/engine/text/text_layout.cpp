/*
 * Decodes UTF-8, cuts it into lines and places each glyph that has a texture. Both passes of
 * arrange go through forEachLine, which asks firstLine for one line at a time and carries on with
 * the rest it hands back. The first pass finds the widest line and with it the box; the second
 * needs that width to align the lines.
 */
#include "engine/text/text_layout.hpp"

#include "engine/text/fonts.hpp"

#include <bit>
#include <cmath>
#include <optional>

namespace tombrelle {

namespace {

// Takes one character off the front. Broken UTF-8 costs a byte and reads as the replacement character.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones give the sequence's length: 0xC3 0xA9 has two, so 00011 and 101001 join to
    // 0xE9. The text must not be empty.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;

    char32_t character = lead & (0x7f >> length);
    int taken = 1;
    for (; taken < length && !text.empty() && (text.front() & 0xc0) == 0x80; ++taken) {
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return length > 1 && taken == length ? character : U'\ufffd';
}

struct Line {
    std::string_view text;
    double width = 0;
    std::optional<std::string_view> rest; // absent after the last line
};

Line firstLine(std::string_view text, Typeface& typeface, double boxWidth) {
    std::optional<Line> atLastBlank;
    double width = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view before = text.substr(0, text.size() - rest.size());
        const char32_t character = takeCharacter(rest);
        if (character == '\n')
            return {before, width, rest};
        const double advance = typeface.glyph(character).advance;
        // In a box of 10 with advances of 3, "ab cd" would reach 12 at the c, so the line is "ab",
        // 6 wide, and the rest "cd"; the blank belongs to neither. As a line takes at least one
        // character before it may wrap, even a box narrower than a glyph gets through the text.
        if (character == ' ')
            atLastBlank = Line{before, width, rest};
        else if (boxWidth > 0 && width + advance > boxWidth && !before.empty())
            return atLastBlank.value_or(Line{before, width, text.substr(before.size())});
        width += advance;
    }
    return {text, width, std::nullopt};
}

// Visits at least one line: empty text gives one empty line, and "a\n" gives two.
template <typename Visitor>
void forEachLine(std::string_view text, Typeface& typeface, double boxWidth, const Visitor& visit) {
    for (std::optional<std::string_view> rest = text; rest;) {
        const Line line = firstLine(*rest, typeface, boxWidth);
        visit(line);
        rest = line.rest;
    }
}

} // namespace

void TextLayout::arrange(std::string_view text, Typeface& typeface, double boxWidth, Align align) {
    lineCount = 0;
    lineWidth = 0;
    forEachLine(text, typeface, boxWidth, [&](const Line& line) {
        ++lineCount;
        lineWidth = std::max(lineWidth, line.width);
    });
    size = {boxWidth > 0 ? boxWidth : lineWidth, lineCount * typeface.lineHeight};

    const double shareOfSpareRoom = align == Align::left ? 0 : align == Align::center ? 0.5 : 1;
    // Only the placed position is rounded, while the pen keeps its fraction, so rounding errors
    // don't add up along a line. At 2 pixels per unit, 10.3 becomes 10.5.
    const auto onPixel = [&](double units) {
        return std::round(units * typeface.pixelsPerUnit) / typeface.pixelsPerUnit;
    };
    glyphs.clear();
    double baseline = typeface.ascent;
    forEachLine(text, typeface, boxWidth, [&](const Line& line) {
        double pen = (size.width - line.width) * shareOfSpareRoom;
        for (std::string_view rest = line.text; !rest.empty();) {
            const Glyph& glyph = typeface.glyph(takeCharacter(rest));
            if (glyph.texture)
                glyphs.push_back({&glyph, {onPixel(pen), onPixel(baseline)}});
            pen += glyph.advance;
        }
        baseline += typeface.lineHeight;
    });
}

} // namespace tombrelle
