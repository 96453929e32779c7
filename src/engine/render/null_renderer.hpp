// A renderer for playing without looking: it counts textures, draws nothing and reads back black.
#pragma once

#include "engine/render/renderer.hpp"

namespace tombrelle {

class NullRenderer : public Renderer {
public:
    bool needsPixels() const override { return false; }
    std::shared_ptr<Texture> createTexture(const Bitmap& bitmap, Filtering filtering) override;
    std::shared_ptr<Texture> createCoverageTexture(int width, int height) override {
        return createTarget(width, height);
    }
    std::shared_ptr<Texture> createTarget(int width, int height) override;
    void render(const DrawList&, Texture&, Color) override {}
    Bitmap readPixels(const Texture& target) override;
    int textureCount() const override { return static_cast<int>(census.use_count()) - 1; }

private:
    // Every texture holds a share of this.
    std::shared_ptr<char> census = std::make_shared<char>();
};

} // namespace tombrelle
