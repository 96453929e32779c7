/*
 * Opens font files with FreeType and turns characters into glyphs on first use. Fonts keeps the
 * faces by font name and the typefaces by face and size. A typeface keeps the glyphs it has made
 * and puts their pixels in the atlas that all typefaces share. Typefaces of one font also share
 * its face, so each must set its size there before it loads a glyph.
 */
#include "engine/text/fonts.hpp"

#include "engine/failure.hpp"
#include "engine/text/glyph_atlas.hpp"

#include <freetype/freetype.h>

#include <cmath>

namespace tombrelle {
namespace {

// The spaces of other widths than the plain one, and the no-break ones.
bool isSpace(char32_t character) {
    return character == U'\u00a0' || (character >= U'\u2000' && character <= U'\u200a') || character == U'\u202f' ||
           character == U'\u205f' || character == U'\u3000';
}

} // namespace

Typeface::Typeface(FT_FaceRec_& face, GlyphAtlas& atlas, double size, double pixelsPerUnit)
    : pixelsPerUnit(pixelsPerUnit), ascent(size * face.ascender / face.units_per_EM),
      lineHeight(size * (face.ascender - face.descender) / face.units_per_EM), face(face), atlas(atlas), size(size) {}

// References into the map survive its growth, so a caller may hold on to a glyph's address. A
// glyph that failed is kept too, as a blank without advance.
const Glyph& Typeface::glyph(char32_t character) {
    const auto found = glyphs.find(character);
    return found != glyphs.end() ? found->second : glyphs[character] = rasterise(character);
}

Glyph Typeface::rasterise(char32_t character) {
    // A space that the font lacks, such as the narrow one between the thousands of a French price, is its plain one.
    if (isSpace(character) && FT_Get_Char_Index(&face, character) == 0)
        character = U' ';

    constexpr int dotsPerInch = 72; // which makes a point a pixel
    // FreeType takes sizes in 64ths: 20 units at 1.5 pixels per unit are 30 pixels, passed as
    // 1920.
    if (FT_Set_Char_Size(&face, 0, std::lround(size * pixelsPerUnit * 64), dotsPerInch, dotsPerInch) ||
        FT_Load_Char(&face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_LINEAR_DESIGN))
        return {};

    const FT_GlyphSlotRec& slot = *face.glyph;
    // The advance comes in the font's own units, which keeps it free of the screen's resolution:
    // 600 of 1000 at size 20 gives 12.
    Glyph glyph{.advance = size * static_cast<double>(slot.linearHoriAdvance) / face.units_per_EM};
    if (slot.bitmap.width == 0)
        return glyph;

    // A clear pixel all round keeps the edges smooth when the text is turned or scaled.
    Bitmap bitmap(static_cast<int>(slot.bitmap.width) + 2, static_cast<int>(slot.bitmap.rows) + 2);
    for (int y = 0; y < bitmap.height - 2; ++y)
        for (int x = 0; x < bitmap.width - 2; ++x)
            std::fill_n(bitmap.at(x + 1, y + 1), 4, slot.bitmap.buffer[y * slot.bitmap.pitch + x]);

    const GlyphAtlas::Place place = atlas.add(bitmap);
    // FreeType counts the top upward from the baseline, while y runs downward here; the 1s allow
    // for the clear border. Left 2 and top 30 at 2 pixels per unit give the corner 0.5, -15.5.
    const Point corner = Point{slot.bitmap_left - 1, -slot.bitmap_top - 1} / pixelsPerUnit;
    glyph.texture = place.texture;
    glyph.area = place.area;
    glyph.place = {corner.x, corner.y, corner.x + bitmap.width / pixelsPerUnit,
                   corner.y + bitmap.height / pixelsPerUnit};
    return glyph;
}

Fonts::Fonts(Renderer& renderer, std::filesystem::path folder, std::string defaultFont, double pixelsPerUnit)
    : folder(std::move(folder)), defaultFont(std::move(defaultFont)), pixelsPerUnit(pixelsPerUnit),
      atlas(std::make_unique<GlyphAtlas>(renderer, pixelsPerUnit)) {
    FT_Library started = nullptr;
    if (FT_Init_FreeType(&started))
        throw std::runtime_error("FreeType cannot be started");
    library.reset(started, FT_Done_FreeType);
    if (!this->defaultFont.empty())
        open(this->defaultFont);
}

Fonts::~Fonts() = default;

FT_FaceRec_& Fonts::open(const std::string& font) {
    FT_Face& face = faces[font];
    if (face)
        return *face;
    const std::filesystem::path file = folder / (font + ".otf");
    if (FT_New_Face(library.get(), file.c_str(), 0, &face)) {
        if (font == defaultFont)
            throw ResourceError(file, "is missing or is not a font");
        // The missing name now leads to the default's face, so its file is not tried again.
        face = &open(defaultFont);
    }
    return *face;
}

Typeface& Fonts::typeface(const std::string& font, double size) {
    FT_FaceRec_& face = open(font);
    // Keyed by face and not by name, so a missing font shares the default's typefaces.
    return typefaces.try_emplace({&face, size}, face, *atlas, size, pixelsPerUnit).first->second;
}

} // namespace tombrelle
