// Pixels in main memory, and their way to and from picture files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace tombrelle {

// RGBA with premultiplied alpha, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t{4} * width * height) {}

    std::uint8_t* at(int x, int y) { return &pixels[std::size_t{4} * (y * width + x)]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[std::size_t{4} * (y * width + x)]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Decodes the bytes of a PNG or JPEG file, or answers nothing for one that is malformed or too large to show.
std::optional<Bitmap> decodeBitmap(std::string_view encoded);

// Reads a PNG or JPEG file, or answers nothing.
std::optional<Bitmap> readBitmap(const std::filesystem::path& file);

// The same without decoding: the size is right, and there are no pixels.
std::optional<Bitmap> readBitmapSize(const std::filesystem::path& file);

// For opaque bitmaps. Both answer whether it worked.
bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);
bool writeJpeg(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace tombrelle
