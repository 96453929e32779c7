// Draws the engine's draw lists with OpenGL ES 2.0.
#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"
#include "host/graphics/gl_program.hpp"
#include "host/graphics/viewport.hpp"

namespace tombrelle {

// A GL context has to be current for as long as the renderer lives, and the renderer has to outlive its textures.
class GlRenderer : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    std::shared_ptr<Texture> createTexture(const Bitmap& bitmap, Filtering filtering) override;
    std::shared_ptr<Texture> createTarget(int width, int height) override;
    std::shared_ptr<Texture> createCoverageTexture(int width, int height) override;
    void render(const DrawList& list, Texture& target, Color background) override;
    Bitmap readPixels(const Texture& target) override;
    int textureCount() const override { return liveTextures; }
    bool prepareNextKind() override;

    // Draws on top of what the target already shows.
    void renderOver(const DrawList& list, Texture& target);

    // Whether a batch is shrunk enough to read its picture's mipmaps, at that many content units to a pixel.
    static bool needsMipmaps(const Batch& batch, double unitsPerPixel);

    // The shader that draws a batch under that many masks.
    static GlProgram::Fill fillFor(const Batch& batch, int maskCount);

    void clearWindow();
    void renderToWindow(const DrawList& list, const Viewport& viewport);

private:
    // GL counts rows from the bottom of a window, while our textures start with their top row.
    enum class FirstRow { top, bottom };

    void draw(const DrawList& list, const Viewport& viewport, FirstRow firstRow);
    const GlProgram& programFor(int maskCount, const Batch& batch) const;

    std::vector<std::unique_ptr<GlProgram>> programs; // by number of masks, plain and with a picture
    std::unique_ptr<GlProgram> pictureAlone;          // without masks
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    bool canMipmapAnySize;
    int liveTextures = 0;
    int preparedKinds = 0;
};

} // namespace tombrelle
