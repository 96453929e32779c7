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

    explicit GlyphAtlas(Renderer& renderer) : renderer(renderer) {}

    Place add(const Bitmap& bitmap);

private:
    static constexpr int pageSize = 1024;

    void startPage();

    Renderer& renderer;
    std::vector<std::shared_ptr<Texture>> pages;
    stbrp_context packer{}; // of the last page
    std::vector<stbrp_node> skyline = std::vector<stbrp_node>(pageSize);
};

} // namespace tombrelle
