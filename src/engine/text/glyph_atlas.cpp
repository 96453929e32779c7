/*
 * Fills one page at a time and opens the next when a bitmap finds no room, after which earlier
 * pages get nothing more.
 */
#include "engine/text/glyph_atlas.hpp"

namespace tombrelle {

GlyphAtlas::GlyphAtlas(Renderer& renderer, double pixelsPerUnit)
    : renderer(renderer), pageHeight(pageHeightFor(pixelsPerUnit)), skyline(pageWidth) {}

int GlyphAtlas::pageHeightFor(double pixelsPerUnit) {
    constexpr int tallestPage = 2048;
    int height = pageWidth;
    // Grows with the square of the resolution: 1.2 pixels per unit ask for about 1475 rows and get
    // 2048.
    while (height < tallestPage && height < pageWidth * pixelsPerUnit * pixelsPerUnit)
        height *= 2;
    return height;
}

GlyphAtlas::Place GlyphAtlas::add(const Bitmap& bitmap) {
    // Such a bitmap would not fit a fresh page either, and the loop below would never end.
    if (bitmap.width > pageWidth || bitmap.height > pageHeight)
        return {};
    stbrp_rect room{.w = bitmap.width, .h = bitmap.height};
    while (pages.empty() || !stbrp_pack_rects(&packer, &room, 1))
        startPage();

    pages.back()->update(room.x, room.y, bitmap);
    const double across = 1.0 / pageWidth;
    const double down = 1.0 / pageHeight;
    return {pages.back().get(), {room.x * across, room.y * down, (room.x + room.w) * across, (room.y + room.h) * down}};
}

void GlyphAtlas::startPage() {
    pages.push_back(renderer.createCoverageTexture(pageWidth, pageHeight));
    // With a node for each pixel of width, the packer need not round widths up.
    stbrp_init_target(&packer, pageWidth, pageHeight, skyline.data(), pageWidth);
}

} // namespace tombrelle
