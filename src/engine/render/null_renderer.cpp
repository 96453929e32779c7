/*
 * Hands out textures that hold a size and a share of one counter, so that the counter's use count,
 * less the renderer's own share, is the number still alive.
 */
#include "engine/render/null_renderer.hpp"

namespace tombrelle {

namespace {

class NullTexture : public Texture {
public:
    NullTexture(int width, int height, std::shared_ptr<char> census)
        : Texture(width, height), census(std::move(census)) {}

    void update(int, int, const Bitmap&) override {}

private:
    std::shared_ptr<char> census;
};

} // namespace

std::shared_ptr<Texture> NullRenderer::createTexture(const Bitmap& bitmap, Filtering) {
    return createTarget(bitmap.width, bitmap.height);
}

std::shared_ptr<Texture> NullRenderer::createTarget(int width, int height) {
    return std::make_shared<NullTexture>(width, height, census);
}

Bitmap NullRenderer::readPixels(const Texture& target) {
    // A new bitmap's bytes start at 0, alpha included.
    return {target.width, target.height};
}

} // namespace tombrelle
