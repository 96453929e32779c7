/*
 * Draws SVG files into bitmaps and writes bitmaps out as pictures. A drawing is loaded once and
 * its size read, and each render then makes a new bitmap whose memory cairo draws into directly.
 * Saving turns cairo's premultiplied pixels into the straight RGBA bytes that the image writers
 * take. Failures to load, draw or write end as exceptions that name the file.
 */
#include "bitmap.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tombrelle {

namespace fs = std::filesystem;

namespace {

constexpr int channels = 4;
constexpr int jpegQuality = 95;

// Takes over the error: its message is copied before it is freed, as the throw leaves no later
// chance.
[[noreturn]] void fail(const fs::path& file, GError* error) {
    const std::string message = file.filename().string() + ": " + error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

} // namespace

// Halves round away from zero: 10 units at a scale of 0.75 are 7.5, which gives 8 pixels.
int PictureVariant::pixels(double units) const {
    return static_cast<int>(std::lround(units * scale));
}

// Each number is rounded by itself, so the right edge can shift: at 0.75, x 2 and width 2 become 2
// and 2, ending at 4, though 4 units alone make 3.
PixelBox PictureVariant::pixels(const PixelBox& units) const {
    return {pixels(units.x), pixels(units.y), pixels(units.width), pixels(units.height)};
}

// With the suffix "-hd", "art/hero.png" becomes "art/hero-hd.png".
fs::path PictureVariant::file(const fs::path& plainFile) const {
    return plainFile.parent_path() / (plainFile.stem().string() + std::string(suffix) + plainFile.extension().string());
}

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

void Bitmap::save(const fs::path& file) const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels.size() * channels);
    for (const std::uint32_t pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        // Takes red, green and blue in turn and undoes the premultiplying, with half of alpha
        // added to round. At alpha 128, a stored 64 gives (64 * 255 + 64) / 128 = 128. Alpha 0
        // would divide by zero, so such pixels become black.
        for (const int shift : {16, 8, 0})
            bytes.push_back(alpha == 0 ? 0 : ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha);
        bytes.push_back(alpha);
    }
    // Any extension but exactly ".jpg" gives a PNG. The JPEG writer ignores the alpha byte, so
    // fully transparent pixels come out black.
    const int written = file.extension() == ".jpg"
                            ? stbi_write_jpg(file.c_str(), width, height, channels, bytes.data(), jpegQuality)
                            : stbi_write_png(file.c_str(), width, height, channels, bytes.data(), width * channels);
    if (written == 0)
        throw std::runtime_error("cannot write " + file.string());
}

SvgDrawing::SvgDrawing(const fs::path& file) : file(file), handle(nullptr, g_object_unref) {
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!handle)
        fail(file, error);
    // Later scales divide by this size, so a drawing without a usable one is refused here.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(RSVG_HANDLE(handle.get()), &width, &height) || width < 1 ||
        height < 1)
        throw std::runtime_error(file.filename().string() + " needs a width and a height");
}

Bitmap SvgDrawing::render(int pixelWidth, int pixelHeight) const {
    Bitmap bitmap(pixelWidth, pixelHeight);
    draw(bitmap, 0, 0, pixelWidth / width, pixelHeight / height);
    return bitmap;
}

Bitmap SvgDrawing::renderCovering(int pixelWidth, int pixelHeight) const {
    // The larger factor leaves no gap: for a 200 by 100 drawing in a 100 by 100 bitmap, the
    // factors are 0.5 and 1, so the scale is 1 and 50 units are cropped at the left and at the
    // right.
    const double scale = std::max(pixelWidth / width, pixelHeight / height);
    return renderPart((width - pixelWidth / scale) / 2, (height - pixelHeight / scale) / 2, scale, pixelWidth,
                      pixelHeight);
}

Bitmap SvgDrawing::renderPart(double left, double top, double scale, int pixelWidth, int pixelHeight) const {
    Bitmap bitmap(pixelWidth, pixelHeight);
    draw(bitmap, left, top, scale, scale);
    return bitmap;
}

void SvgDrawing::draw(Bitmap& bitmap, double left, double top, double scaleX, double scaleY) const {
    // The surface borrows the bitmap's pixels and does not own them, so it must not outlive the
    // bitmap.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&bitmap.at(0, 0)), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * channels),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(context.get(), scaleX, scaleY);

    // The context is already scaled, so this is in the drawing's own units. The negative offset
    // brings the point (left, top) to the bitmap's corner.
    const RsvgRectangle viewport{-left, -top, width, height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(RSVG_HANDLE(handle.get()), context.get(), &viewport, &error))
        fail(file, error);
    // Makes cairo finish any pending drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());
}

} // namespace tombrelle
