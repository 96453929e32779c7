/*
 * Turns picture files and frame tables into pictures measured in content units, whatever the
 * resolution of the file that was read. The loading by path puts a cache in front of loadOnce,
 * which picks the file and makes the texture. A sheet's picture goes through the same cache, and
 * its frames share that one texture. Names are views into the library's own set, so they are good
 * only as long as the library.
 */
#include "engine/render/picture_library.hpp"

#include "engine/json_file.hpp"
#include "engine/json_number.hpp"
#include "engine/render/renderer.hpp"

namespace tombrelle {

namespace {

Picture frameOf(const Picture& sheet, Size sheetSize, const nlohmann::json& frame) {
    const auto number = [&](const char* key) { return numberAt<double>(frame, key); };
    // Gives a place as shares of a whole: on a sheet 512 wide, a frame at x 128 and 64 wide spans
    // 0.25 to 0.375. Shares hold for a sheet file of any resolution.
    const auto shares = [&](double x, double y, Size whole) {
        if (whole.width <= 0 || whole.height <= 0)
            throw std::invalid_argument("a size is not above 0");
        return Bounds{x / whole.width, y / whole.height, (x + number("width")) / whole.width,
                      (y + number("height")) / whole.height};
    };
    const Size source{number("sourceWidth"), number("sourceHeight")};
    return {.texture = sheet.texture,
            .size = source,
            .area = shares(number("x"), number("y"), sheetSize),
            .covered = shares(number("sourceX"), number("sourceY"), source)};
}

} // namespace

PictureLibrary::PictureLibrary(Renderer& renderer, std::filesystem::path resourceFolder, PictureVariant variant)
    : renderer(renderer), resourceFolder(std::move(resourceFolder)), variant(std::move(variant)) {}

Picture PictureLibrary::load(std::string_view path) {
    if (std::optional<Picture> picture = tryLoad(path))
        return *picture;
    throw ResourceError(resourceFolder / path, "is missing or is not a picture");
}

std::optional<Picture> PictureLibrary::tryLoad(std::string_view path) {
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    std::optional<Picture> picture = loadOnce(path);
    // A failure is not cached, so the next call looks for the file again.
    if (picture) {
        picture->name = keep(std::filesystem::path(path).filename());
        loaded.emplace(path, *picture);
    }
    return picture;
}

std::optional<Picture> PictureLibrary::loadOnce(const std::filesystem::path& file) {
    const std::filesystem::path plain = resourceFolder / file;
    const std::filesystem::path suited =
        plain.parent_path() / (plain.stem().string() + variant.suffix + plain.extension().string());
    std::error_code ignored;
    const bool hasVariant = std::filesystem::exists(suited, ignored);

    const auto read = renderer.needsPixels() ? readBitmap : readBitmapSize;
    const std::optional<Bitmap> bitmap = read(hasVariant ? suited : plain);
    if (!bitmap)
        return std::nullopt;
    // A file 200 pixels wide at scale 2 is 100 units wide.
    const double scale = hasVariant ? variant.scale : 1;
    return Picture{.texture = renderer.createTexture(*bitmap, Filtering::mipmapped),
                   .size = {bitmap->width / scale, bitmap->height / scale}};
}

ImageSheet PictureLibrary::loadSheet(std::string_view picturePath, std::string_view frameTablePath) {
    const Picture whole = load(picturePath);
    return readJsonFile(resourceFolder / frameTablePath, [&](const nlohmann::json& table) {
        const nlohmann::json& layout = table.at("spriteInfo");
        const Size size{numberAt<double>(layout, "sheetContentWidth"), numberAt<double>(layout, "sheetContentHeight")};
        const nlohmann::json& frames = layout.at("frames");
        ImageSheet sheet;
        for (const auto& [name, index] : table.at("frameInfo").items()) {
            // Frames are counted from 1.
            const auto number = numberAt<std::size_t>(table.at("frameInfo"), name);
            // Checked before 1 is taken off, as 0 would wrap round to a huge index.
            if (number < 1 || number > frames.size())
                throw std::invalid_argument(name + ": is not the number of a frame");
            Picture& frame = sheet[name] = frameOf(whole, size, frames.at(number - 1));
            // The view must point into the library's set and not at the map's key, which goes when
            // the sheet does.
            frame.name = keep(name);
        }
        return sheet;
    });
}

} // namespace tombrelle
