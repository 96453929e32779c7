// A texture on the graphics card, which can also be drawn onto.
#pragma once

#include "engine/render/renderer.hpp"

#include <GLES2/gl2.h>

namespace tombrelle {

class GlTexture : public Texture {
public:
    // Without pixels its content is undefined until it is drawn onto. It is counted in `census` while it lives. The
    // pixels are in its format: RGBA, or for white shapes the shade and the coverage (GL_LUMINANCE_ALPHA).
    GlTexture(int width, int height, const std::uint8_t* pixels, Filtering filtering, int& census,
              GLenum format = GL_RGBA);
    ~GlTexture() override;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // Every texture that reaches the GL renderer was made by it.
    static const GlTexture& of(const Texture& texture) { return static_cast<const GlTexture&>(texture); }

    void update(int x, int y, const Bitmap& bitmap) override;

    void bindToUnit(int unit) const;
    void bindAsTarget() const;

private:
    void uploadSmallerLevels(const std::uint8_t* pixels) const;

    int& census;
    const GLenum format;
    std::vector<std::uint8_t> pairs; // an update's pixels, shade and coverage, for a texture kept in that format
    GLuint texture = 0;
    mutable GLuint framebuffer = 0; // made on first use, since few textures are ever drawn onto
};

} // namespace tombrelle
