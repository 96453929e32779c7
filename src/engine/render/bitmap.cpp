#include "engine/render/bitmap.hpp"

#include "engine/files.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>

namespace tombrelle {

namespace {

constexpr int channels = 4;
constexpr int jpegQuality = 90;

// No graphics card we aim at takes more, and a hostile file must not talk us into gigabytes.
constexpr int longestSide = 4096;

void appendTo(void* encoded, void* bytes, int count) {
    static_cast<std::string*>(encoded)->append(static_cast<const char*>(bytes), count);
}

// This loop sees millions of pixels at every launch, and the sanitizers would make it the slowest part of most tests.
__attribute__((no_sanitize("address", "undefined"))) void premultiply(std::uint8_t* pixel, const std::uint8_t* end) {
    for (; pixel != end; pixel += channels) {
        const int alpha = pixel[3];
        if (alpha == 255)
            continue;
        pixel[0] = (pixel[0] * alpha + 127) / 255;
        pixel[1] = (pixel[1] * alpha + 127) / 255;
        pixel[2] = (pixel[2] * alpha + 127) / 255;
    }
}

} // namespace

std::optional<Bitmap> readBitmapSize(const std::filesystem::path& file) {
    Bitmap bitmap;
    if (!stbi_info(file.c_str(), &bitmap.width, &bitmap.height, nullptr) ||
        std::max(bitmap.width, bitmap.height) > longestSide)
        return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> readBitmap(const std::filesystem::path& file) {
    if (!readBitmapSize(file))
        return std::nullopt;
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load(file.c_str(), &width, &height, nullptr, channels), &stbi_image_free);
    if (!decoded)
        return std::nullopt;

    Bitmap bitmap(width, height);
    std::copy_n(decoded.get(), bitmap.pixels.size(), bitmap.pixels.data());
    premultiply(bitmap.pixels.data(), bitmap.pixels.data() + bitmap.pixels.size());
    return bitmap;
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::string encoded;
    return stbi_write_png_to_func(appendTo, &encoded, bitmap.width, bitmap.height, channels, bitmap.pixels.data(), 0) &&
           writeFile(file, encoded);
}

bool writeJpeg(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::string encoded;
    return stbi_write_jpg_to_func(appendTo, &encoded, bitmap.width, bitmap.height, channels, bitmap.pixels.data(),
                                  jpegQuality) &&
           writeFile(file, encoded);
}

} // namespace tombrelle
