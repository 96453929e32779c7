// Packs glyphs of all sizes into a few large textures, so that texts share their draw calls.
#pragma once

#include "engine/geometry.hpp"
#include "engine/render/renderer.hpp"

#include <stb_rect_pack.h>

namespace tombrelle {

class GlyphAtlas {
public:
    struct Place {
        const Texture* texture = nullptr; // none for a bitmap larger than a page
        Bounds area;
    };

    GlyphAtlas(Renderer& renderer, double pixelsPerUnit);

    Place add(const Bitmap& bitmap);

private:
    // A sharp screen's glyphs take more pixels, so its pages are taller, up to the side of the picture sheets: a text
    // whose glyphs lie on another page than its neighbours' breaks the batches it is drawn in. All keep one width, so
    // that the glyphs a plain page would hold lie just where they would on it.
    static int pageHeightFor(double pixelsPerUnit);
    static constexpr int pageWidth = 1024;

    void startPage();

    Renderer& renderer;
    const int pageHeight;
    std::vector<std::shared_ptr<Texture>> pages;
    stbrp_context packer{}; // of the last page
    std::vector<stbrp_node> skyline;
};

} // namespace tombrelle
