/*
 * Loads the sheets, each from a picture and a JSON file that share a name, and finds single frames
 * in them.
 */
#include "presentation/image_sheets.hpp"

#include "core/log.hpp"

namespace tombrelle {
namespace {

// For "static0" the picture is graphics/imagesheets/imagesheet_static0.png and the data
// imagesheets/imagesheet_static0.json.
ImageSheet loadSheet(PictureLibrary& pictures, std::string_view name) {
    return pictures.loadSheet(fmt::format("graphics/imagesheets/imagesheet_{}.png", name),
                              fmt::format("imagesheets/imagesheet_{}.json", name));
}

} // namespace

ImageSheets::ImageSheets(PictureLibrary& pictures)
    : staticImageSheet0(loadSheet(pictures, "static0")), staticImageSheet1(loadSheet(pictures, "static1")),
      gameplayImageSheet0(loadSheet(pictures, "gameplay0")), starshatterImagesheet(loadSheet(pictures, "goldShatter0")),
      characterShatterImagesheet(loadSheet(pictures, "shatter0")) {}

// The order of the list decides: a name held by two sheets comes from the earlier one. The two
// shatter sheets are not searched, so their frames must be taken from the sheets themselves.
Picture ImageSheets::frame(std::string_view fileName) const {
    for (const ImageSheet* sheet : {&staticImageSheet0, &staticImageSheet1, &gameplayImageSheet0})
        if (const auto found = sheet->find(fileName); found != sheet->end())
            return found->second;
    log::error("Frame not found for name: {}", fileName);
    log::traceback();
    return {};
}

} // namespace tombrelle
