/*
 * Holds one GL texture, in four channels or packed into grey and alpha, and lets it be read by a
 * shader or drawn onto. Pixels come in as RGBA and pass through inFormat() on every upload. Most
 * methods bind the texture and leave it bound, which later calls build on. The census counts the
 * living textures for the renderer.
 */
#include "host/graphics/gl_texture.hpp"

#include "host/graphics/mipmaps.hpp"

#include <cstring>

namespace tombrelle {

namespace {

// Rows of two-channel texels, of any width, start on every second byte.
constexpr GLint rowAlignment = 2;

} // namespace

// Alpha is not compared, since the two-channel format keeps it.
bool GlTexture::isGrey(const Bitmap& bitmap) {
    const std::uint8_t* const pixels = bitmap.pixels.data();
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4)
        if (pixels[i] != pixels[i + 1] || pixels[i] != pixels[i + 2])
            return false;
    return true;
}

GlTexture::GlTexture(int width, int height, const std::uint8_t* pixels, Filtering filtering, int& census, GLenum format)
    : Texture(width, height), census(census), format(format), hasMipmaps(filtering == Filtering::mipmapped),
      readsMipmaps(hasMipmaps) {
    glGenTextures(1, &texture);
    bindToUnit(0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GL's default filter expects mipmaps, and a texture without them would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    // With GL's default of 4, a row of three two-byte texels would be taken for 8 bytes instead of
    // 6.
    glPixelStorei(GL_UNPACK_ALIGNMENT, rowAlignment);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE,
                 inFormat(pixels, width * height));
    // A single pixel has no smaller levels.
    if (hasMipmaps && pixels && (width > 1 || height > 1))
        uploadSmallerLevels(pixels);
    // A picture's worth, which would outweigh what the format saves.
    pairs.clear();
    pairs.shrink_to_fit();
    ++census;
}

// Down to a single pixel, as a complete set of levels has to.
void GlTexture::uploadSmallerLevels(const std::uint8_t* pixels) {
    Bitmap level = halved(pixels, width, height);
    // For 8 by 2 pixels GL expects 4 by 1, 2 by 1 and 1 by 1. Each level is made from the one
    // before.
    for (int number = 1;; ++number) {
        glTexImage2D(GL_TEXTURE_2D, number, static_cast<GLint>(format), level.width, level.height, 0, format,
                     GL_UNSIGNED_BYTE, inFormat(level.pixels.data(), level.width * level.height));
        if (level.width == 1 && level.height == 1)
            return;
        level = halved(level);
    }
}

GlTexture::~GlTexture() {
    // GL ignores the name 0, which a texture that was never a target still has.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    --census;
}

// Changes the full-size level only. The bitmap has to lie wholly inside the texture.
void GlTexture::update(int x, int y, const Bitmap& bitmap) {
    bindToUnit(0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, rowAlignment);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, format, GL_UNSIGNED_BYTE,
                    inFormat(bitmap.pixels.data(), bitmap.width * bitmap.height));
}

// The buffer is kept between updates, so that a glyph no larger than one before allocates nothing.
const std::uint8_t* GlTexture::inFormat(const std::uint8_t* rgba, int pixelCount) {
    // The result is either the caller's own pixels or the shared buffer, which the next call
    // overwrites.
    if (format == GL_RGBA || !rgba)
        return rgba;
    pairs.resize(2 * static_cast<std::size_t>(pixelCount));
    for (std::size_t pixel = 0; pixel < static_cast<std::size_t>(pixelCount); ++pixel) {
        std::uint32_t whole = 0;
        std::memcpy(&whole, rgba + 4 * pixel, 4);
        // On a little-endian processor, grey 0x40 with alpha 0x80 reads as 0x80404040 and becomes
        // 0x8040, stored as 40 80.
        const auto pair = static_cast<std::uint16_t>((whole & 0xFFU) | ((whole >> 16U) & 0xFF00U));
        std::memcpy(pairs.data() + 2 * pixel, &pair, 2);
    }
    return pairs.data();
}

void GlTexture::bindToUnit(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void GlTexture::readMipmaps(bool read) const {
    // The filter belongs to the texture, so it is remembered and set only on a change. The texture
    // must be bound to the active unit.
    if (!hasMipmaps || read == readsMipmaps)
        return;
    readsMipmaps = read;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, read ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

void GlTexture::bindAsTarget() const {
    // Made on first use, so that textures which are only read need no framebuffer.
    if (framebuffer == 0)
        glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

} // namespace tombrelle
