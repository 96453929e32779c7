#include "engine/render/null_renderer.hpp"
#include "engine/text/glyph_atlas.hpp"

#include <gmock/gmock.h>

#include <set>

namespace tombrelle::test {
namespace {

struct Packed {
    std::size_t pages = 0;
    int pageHeight = 0;
    std::vector<Bounds> texels; // where each glyph lies on its page
};

// The same two hundred glyphs, as large as a screen of that sharpness draws them.
Packed packGlyphs(Renderer& renderer, double pixelsPerUnit) {
    GlyphAtlas atlas(renderer, pixelsPerUnit);
    const Bitmap glyph(static_cast<int>(40 * pixelsPerUnit), static_cast<int>(50 * pixelsPerUnit));
    Packed packed;
    std::set<const Texture*> pages;
    for (int count = 0; count < 200; ++count) {
        const GlyphAtlas::Place place = atlas.add(glyph);
        pages.insert(place.texture);
        packed.pageHeight = place.texture->height;
        const Bounds& area = place.area;
        packed.texels.push_back({area.xMin * place.texture->width, area.yMin * place.texture->height,
                                 area.xMax * place.texture->width, area.yMax * place.texture->height});
    }
    packed.pages = pages.size();
    return packed;
}

TEST(GlyphAtlas, ASharpScreenKeepsOnOnePageWhatAPlainOneDoesAndLeavesThePlainOneAlone) {
    NullRenderer renderer;
    const Packed plain = packGlyphs(renderer, 1);
    const Packed sharp = packGlyphs(renderer, 2);
    EXPECT_EQ(plain.pages, 1U);
    EXPECT_EQ(sharp.pages, 1U);
    EXPECT_EQ(plain.pageHeight, 1024);

    // A taller page lays its glyphs where a plain one would, so whatever fitted before is drawn from the same texels.
    NullRenderer another;
    GlyphAtlas tall(another, 2);
    const Bitmap small(40, 50);
    for (const Bounds& texels : plain.texels) {
        const GlyphAtlas::Place place = tall.add(small);
        EXPECT_EQ(place.area.xMin * place.texture->width, texels.xMin);
        EXPECT_EQ(place.area.yMin * place.texture->height, texels.yMin);
    }
}

} // namespace
} // namespace tombrelle::test
