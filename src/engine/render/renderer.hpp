// What the engine needs of a graphics card. The host implements it.
#pragma once

#include "engine/color.hpp"
#include "engine/render/bitmap.hpp"

#include <memory>

namespace tombrelle {

struct DrawList;

// Texture coordinates start at the top-left corner, for render targets too, and are clamped to the edge.
class Texture {
public:
    Texture(int width, int height) : width(width), height(height) {}
    virtual ~Texture() = default;

    // Replaces a rectangle of a texture without mipmaps. One made from grey pixels may hold nothing but grey.
    virtual void update(int x, int y, const Bitmap& bitmap) = 0;

    const int width;
    const int height;
};

enum class Filtering { linear, mipmapped };

class Renderer {
public:
    virtual ~Renderer() = default;

    // One that shows nothing spares the game the decoding of its pictures.
    virtual bool needsPixels() const { return true; }

    virtual std::shared_ptr<Texture> createTexture(const Bitmap& bitmap, Filtering filtering) = 0;
    virtual std::shared_ptr<Texture> createTarget(int width, int height) = 0;
    // A clear texture for white shapes such as glyphs, whose four channels are alike. The card keeps only the shade
    // and the coverage, in half the room; updates still bring all four channels.
    virtual std::shared_ptr<Texture> createCoverageTexture(int width, int height) = 0;

    // Clears the target and draws the list onto it, the list's view filling it.
    virtual void render(const DrawList& list, Texture& target, Color background) = 0;
    virtual Bitmap readPixels(const Texture& target) = 0;

    virtual int textureCount() const = 0;

    // Has the driver prepare one more kind of drawing onto a texture, which it would otherwise do in the middle of the
    // first frame that draws such a picture. Answers whether any kind is left.
    virtual bool prepareNextKind() { return false; }
};

} // namespace tombrelle
