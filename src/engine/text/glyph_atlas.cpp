#include "engine/text/glyph_atlas.hpp"

namespace tombrelle {

GlyphAtlas::Place GlyphAtlas::add(const Bitmap& bitmap) {
    if (bitmap.width > pageSize || bitmap.height > pageSize)
        return {};
    stbrp_rect room{.w = bitmap.width, .h = bitmap.height};
    while (pages.empty() || !stbrp_pack_rects(&packer, &room, 1))
        startPage();

    pages.back()->update(room.x, room.y, bitmap);
    constexpr double texel = 1.0 / pageSize;
    return {pages.back().get(), {room.x * texel, room.y * texel, (room.x + room.w) * texel, (room.y + room.h) * texel}};
}

void GlyphAtlas::startPage() {
    pages.push_back(renderer.createCoverageTexture(pageSize, pageSize));
    stbrp_init_target(&packer, pageSize, pageSize, skyline.data(), pageSize);
}

} // namespace tombrelle
