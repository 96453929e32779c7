// Pixels in memory: drawn from SVG files, saved as PNG or JPEG.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace tombrelle {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One of the resolutions in which the game's pictures come.
struct PictureVariant {
    std::string_view suffix;
    double scale;

    int pixels(double units) const;
    PixelBox pixels(const PixelBox& units) const;
    std::filesystem::path file(const std::filesystem::path& plainFile) const;
};

inline constexpr std::array<PictureVariant, 3> pictureVariants{{{"", 1}, {"-hd", 2}, {"-hdpi", 0.75}}};

class Bitmap {
public:
    // Starts transparent.
    Bitmap(int width, int height);

    // Premultiplied ARGB, as cairo draws it.
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // The extension chooses the format. A PNG gets straight alpha.
    void save(const std::filesystem::path& file) const;

    const int width;
    const int height;

private:
    std::vector<std::uint32_t> pixels;
};

class SvgDrawing {
public:
    explicit SvgDrawing(const std::filesystem::path& file);

    // Stretches the drawing over the whole of a new bitmap.
    Bitmap render(int pixelWidth, int pixelHeight) const;
    // Scales the drawing evenly until it covers a new bitmap, and crops it around its centre.
    Bitmap renderCovering(int pixelWidth, int pixelHeight) const;
    // Draws the part of the drawing that starts at (left, top), in its own units, into a new bitmap.
    Bitmap renderPart(double left, double top, double scale, int pixelWidth, int pixelHeight) const;

    double width = 0;
    double height = 0;

private:
    void draw(Bitmap& bitmap, double left, double top, double scaleX, double scaleY) const;

    std::filesystem::path file;
    std::unique_ptr<void, void (*)(void*)> handle;
};

} // namespace tombrelle
