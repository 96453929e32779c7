#include "host/graphics/gl_texture.hpp"

#include "host/graphics/mipmaps.hpp"

namespace tombrelle {

namespace {

// Rows of two-channel texels, of any width, start on every second byte.
constexpr GLint rowAlignment = 2;

} // namespace

GlTexture::GlTexture(int width, int height, const std::uint8_t* pixels, Filtering filtering, int& census, GLenum format)
    : Texture(width, height), census(census), format(format) {
    const bool mipmapped = filtering == Filtering::mipmapped;
    glGenTextures(1, &texture);
    bindToUnit(0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, rowAlignment);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    if (mipmapped && pixels && (width > 1 || height > 1))
        uploadSmallerLevels(pixels);
    ++census;
}

// Down to a single pixel, as a complete set of levels has to.
void GlTexture::uploadSmallerLevels(const std::uint8_t* pixels) const {
    Bitmap level = halved(pixels, width, height);
    for (int number = 1;; ++number) {
        glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
        if (level.width == 1 && level.height == 1)
            return;
        level = halved(level);
    }
}

GlTexture::~GlTexture() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    --census;
}

void GlTexture::update(int x, int y, const Bitmap& bitmap) {
    bindToUnit(0);
    const std::uint8_t* pixels = bitmap.pixels.data();
    if (format == GL_LUMINANCE_ALPHA) {
        pairs.resize(bitmap.pixels.size() / 2); // kept, so that a glyph no larger than one before allocates nothing
        for (std::size_t pixel = 0; pixel < pairs.size() / 2; ++pixel) {
            pairs[2 * pixel] = bitmap.pixels[4 * pixel];
            pairs[2 * pixel + 1] = bitmap.pixels[4 * pixel + 3];
        }
        pixels = pairs.data();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, rowAlignment);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, format, GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::bindToUnit(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void GlTexture::bindAsTarget() const {
    if (framebuffer == 0)
        glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

} // namespace tombrelle
