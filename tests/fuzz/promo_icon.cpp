// A game's icon as the cross-promotion downloaded it, which may hold anything at all: it decodes to a bitmap no larger
// than a texture may be, with all its pixels and their alpha premultiplied, or to nothing.
#include "engine/render/bitmap.hpp"
#include "fuzzing.hpp"

#include <algorithm>

using namespace tombrelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const test::TemporaryFolder folder;
    const std::filesystem::path file = folder.write("icon.png", fuzz::textOf(data, size));
    const std::optional<Bitmap> bitmap = readBitmap(file);
    if (!bitmap)
        return 0;
    fuzz::holds(bitmap->width > 0 && bitmap->height > 0 && std::max(bitmap->width, bitmap->height) <= 4096,
                "a decoded icon has a size that a texture can take");
    fuzz::holds(bitmap->pixels.size() == std::size_t{4} * bitmap->width * bitmap->height,
                "a decoded icon has every pixel of its size");
    const std::optional<Bitmap> measured = readBitmapSize(file);
    fuzz::holds(measured && measured->width == bitmap->width && measured->height == bitmap->height,
                "an icon's size is the size that its pixels came in");
    bool isPremultiplied = true;
    for (std::size_t at = 0; at < bitmap->pixels.size(); at += 4)
        isPremultiplied &=
            std::max({bitmap->pixels[at], bitmap->pixels[at + 1], bitmap->pixels[at + 2]}) <= bitmap->pixels[at + 3];
    fuzz::holds(isPremultiplied, "no colour of a pixel is brighter than its alpha allows");
    return 0;
}
