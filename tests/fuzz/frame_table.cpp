// A frame table of an image sheet: it reads, or is refused with an error that names it.
#include "engine/failure.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/render/picture_library.hpp"
#include "fuzzing.hpp"

using namespace tombrelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const test::TemporaryFolder folder;
    folder.write("sheet.png", fuzz::assetText("graphics/imagesheets/imagesheet_shatter0.png"));
    folder.write("sheet.json", fuzz::textOf(data, size));
    NullRenderer renderer;
    PictureLibrary pictures(renderer, folder.path(), {});
    try {
        for (const auto& [name, frame] : pictures.loadSheet("sheet.png", "sheet.json"))
            fuzz::holds(frame.name == name && frame.texture, "a frame goes by its name, and shows its sheet");
    } catch (const ResourceError& error) {
        fuzz::holdsAClearError(error, folder.path());
    }
    return 0;
}
