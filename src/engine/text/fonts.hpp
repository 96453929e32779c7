// Opens fonts and keeps their glyphs, rasterised for the screen, in shared textures.
#pragma once

#include "engine/geometry.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace tombrelle {

class GlyphAtlas;
class Renderer;
class Texture;

struct Glyph {
    const Texture* texture = nullptr; // none for a blank
    Bounds area;
    Bounds place; // from the pen on the baseline
    double advance = 0;
};

// One font at one size, measured in content units. The measures are the same on every screen.
class Typeface {
public:
    Typeface(FT_FaceRec_& face, GlyphAtlas& atlas, double size, double pixelsPerUnit);

    const Glyph& glyph(char32_t character);

    const double pixelsPerUnit;
    const double ascent;
    const double lineHeight;

private:
    Glyph rasterise(char32_t character);

    FT_FaceRec_& face;
    GlyphAtlas& atlas;
    double size;
    std::unordered_map<char32_t, Glyph> glyphs;
};

class Fonts {
public:
    // A font named N is the file N.otf in the folder. Texts that name no font, or a missing one, get the default.
    // Throws a ResourceError when a default is named and cannot be read.
    Fonts(Renderer& renderer, std::filesystem::path folder, std::string defaultFont, double pixelsPerUnit);
    ~Fonts();

    Typeface& typeface(const std::string& font, double size);

private:
    FT_FaceRec_& open(const std::string& font);

    std::filesystem::path folder;
    std::string defaultFont;
    double pixelsPerUnit;
    std::unique_ptr<GlyphAtlas> atlas;
    std::shared_ptr<FT_LibraryRec_> library; // frees its faces too
    std::map<std::string, FT_FaceRec_*> faces;
    std::map<std::pair<FT_FaceRec_*, double>, Typeface> typefaces;
};

} // namespace tombrelle
