#include "engine/render/bitmap.hpp"

#include "engine/files.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <limits>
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

// The platform's decoder writes past its tables when a JPEG file's Huffman table lists more than 256 codes. Every
// place where it might read such a table begins with the bytes FF C4, so each one is read as the decoder would read
// it, bytes past the end counting as 0 as they do there.
bool hasOverlongCodeTable(std::string_view encoded) {
    // The decoder takes a file for a JPEG file when it starts with FF D8, fill bytes of FF allowed between them.
    if (const std::size_t mark = encoded.find_first_not_of('\xff');
        mark == 0 || mark == std::string_view::npos || encoded[mark] != '\xd8')
        return false;
    const auto byteAt = [encoded](std::size_t index) -> std::size_t {
        return index < encoded.size() ? static_cast<unsigned char>(encoded[index]) : 0;
    };
    constexpr std::string_view tableMarker("\xff\xc4", 2);
    for (std::size_t marker = encoded.find(tableMarker); marker != std::string_view::npos;
         marker = encoded.find(tableMarker, marker + 1)) {
        const std::size_t end = marker + 2 + (byteAt(marker + 2) << 8 | byteAt(marker + 3));
        for (std::size_t table = marker + 4; table < end && table < encoded.size();) {
            std::size_t codes = 0;
            for (std::size_t length = 1; length <= 16; ++length)
                codes += byteAt(table + length);
            if (codes > 256)
                return true;
            table += 17 + codes;
        }
    }
    return false;
}

// The size that the file's header gives, checked against the largest that a texture takes.
std::optional<Bitmap> sizeOf(std::string_view encoded) {
    if (encoded.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) || hasOverlongCodeTable(encoded))
        return std::nullopt;
    Bitmap bitmap;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()), static_cast<int>(encoded.size()),
                               &bitmap.width, &bitmap.height, nullptr) ||
        std::max(bitmap.width, bitmap.height) > longestSide)
        return std::nullopt;
    return bitmap;
}

} // namespace

std::optional<Bitmap> decodeBitmap(std::string_view encoded) {
    const std::optional<Bitmap> size = sizeOf(encoded);
    if (!size)
        return std::nullopt;
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()), static_cast<int>(encoded.size()),
                              &width, &height, nullptr, channels),
        &stbi_image_free);
    if (!decoded || width != size->width || height != size->height)
        return std::nullopt;

    Bitmap bitmap(width, height);
    std::copy_n(decoded.get(), bitmap.pixels.size(), bitmap.pixels.data());
    premultiply(bitmap.pixels.data(), bitmap.pixels.data() + bitmap.pixels.size());
    return bitmap;
}

std::optional<Bitmap> readBitmap(const std::filesystem::path& file) {
    // Read once, so that the size that is checked is the size of the pixels that are decoded, even while another
    // thread or a download writes the file anew.
    const std::optional<std::string> encoded = readFile(file);
    return encoded ? decodeBitmap(*encoded) : std::nullopt;
}

std::optional<Bitmap> readBitmapSize(const std::filesystem::path& file) {
    const std::optional<std::string> encoded = readFile(file);
    return encoded ? sizeOf(*encoded) : std::nullopt;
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
