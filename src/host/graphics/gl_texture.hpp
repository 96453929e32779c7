// A texture on the graphics card, which can also be drawn onto.
#pragma once

#include "engine/render/renderer.hpp"

#include <GLES2/gl2.h>

namespace tombrelle {

class GlTexture : public Texture {
public:
    // Without pixels its content is undefined until it is drawn onto. It is counted in `census` while it lives. The
    // pixels come as RGBA; a grey texture can keep only their shade and coverage (GL_LUMINANCE_ALPHA), in half the
    // room, and draw the same.
    GlTexture(int width, int height, const std::uint8_t* pixels, Filtering filtering, int& census,
              GLenum format = GL_RGBA);

    // Whether every pixel has the same red, green and blue.
    static bool isGrey(const Bitmap& bitmap);

    ~GlTexture() override;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // Every texture that reaches the GL renderer was made by it.
    static const GlTexture& of(const Texture& texture) { return static_cast<const GlTexture&>(texture); }

    void update(int x, int y, const Bitmap& bitmap) override;

    // The texture's GL name, for code that draws with GL itself.
    GLuint name() const { return texture; }

    void bindToUnit(int unit) const;
    void bindAsTarget() const;

    // Whether the bound texture, if it has mipmaps, reads them where it is shrunk. Reading them costs a software
    // rasteriser dearly even where nothing is shrunk, so a batch that shrinks nothing turns them off.
    void readMipmaps(bool read) const;

private:
    void uploadSmallerLevels(const std::uint8_t* pixels);
    // Answers the RGBA pixels in the texture's format, converted in `pairs` if need be.
    const std::uint8_t* inFormat(const std::uint8_t* rgba, int pixelCount);

    int& census;
    const GLenum format;
    std::vector<std::uint8_t> pairs; // pixels on their way to a texture of shade and coverage
    GLuint texture = 0;
    bool hasMipmaps;
    mutable bool readsMipmaps;
    mutable GLuint framebuffer = 0; // made on first use, since few textures are ever drawn onto
};

} // namespace tombrelle
