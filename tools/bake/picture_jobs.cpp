// Pictures that are files of their own.

#include "bitmap.hpp"
#include "files.hpp"
#include "job.hpp"

#include <fmt/format.h>

namespace tombrelle {

namespace fs = std::filesystem;

namespace {

// The source is relative to the assets folder and the target to the resource folder.
struct FixedPicture {
    std::string_view source;
    std::string_view target;
    int width;
    int height;
};

// These have one size in pixels, which the device or the desktop asks for.
constexpr std::array<FixedPicture, 9> fixedPictures{{
    {"splash.svg", "Default-Portrait@2x.png", 1536, 2048},
    {"splash.svg", "Default-736h@3x.png", 1242, 2208},
    {"splash.svg", "Default-667h@2x.png", 750, 1334},
    {"splash.svg", "Default-568h@2x.png", 640, 1136},
    {"splash.svg", "Default-Portrait.png", 768, 1024},
    {"splash.svg", "Default@2x.png", 640, 960},
    {"splash.svg", "Default.png", 320, 480},
    {"splash.svg", "Default.jpg", 1280, 1920},
    {"icon.svg", "icon.png", 256, 256},
}};

Job fixedPictureJob(const FixedPicture& picture, const BakeFolders& folders) {
    const fs::path source = folders.assets / picture.source;
    const fs::path target = folders.resources / picture.target;
    // The size is part of the recipe, so editing one row of the table makes just that picture
    // stale. The lambda copies the row, not the reference to it.
    return {.inputs = {source},
            .outputs = {target},
            .recipe = fmt::format("fixed picture 1, {} by {}", picture.width, picture.height),
            .run = [=] { SvgDrawing(source).renderCovering(picture.width, picture.height).save(target); }};
}

// "name.svg" becomes "name.png", and "name.jpg.svg" becomes "name.jpg".
fs::path bakedName(fs::path source) {
    // Dropping ".svg" exposes an inner extension: `sky.jpg.svg` gives `sky.jpg`, which stays,
    // while `sky.svg` gives `sky`, which gets ".png". Another inner extension is kept as part of
    // the name, so `sky.v2.svg` becomes `sky.v2.png`.
    source.replace_extension();
    return source.extension() == ".jpg" ? source : source += ".png";
}

Job variantsJob(const fs::path& source, const fs::path& target) {
    Job job{.inputs = {source}, .recipe = "picture 1", .run = [=] {
                // The drawing is loaded once, and each variant is rendered from it at its own size
                // instead of being scaled from another bitmap.
                const SvgDrawing drawing(source);
                for (const PictureVariant& variant : pictureVariants)
                    drawing.render(variant.pixels(drawing.width), variant.pixels(drawing.height))
                        .save(variant.file(target));
            }};
    // This list must name the same files that `run` saves. A newly added variant has no stamp yet,
    // which makes the job stale without a new recipe.
    for (const PictureVariant& variant : pictureVariants)
        job.outputs.push_back(variant.file(target));
    return job;
}

} // namespace

Jobs pictureJobs(const BakeFolders& folders) {
    Jobs jobs;
    // A missing source is no error: it gives no job, and the oven then deletes the picture that an
    // earlier bake made from it.
    for (const FixedPicture& picture : fixedPictures)
        if (fs::exists(folders.assets / picture.source))
            jobs.push_back(fixedPictureJob(picture, folders));

    // Subfolders carry over, so `graphics/ui/play.svg` has the target `graphics/ui/play.png`, from
    // which each variant derives its file name.
    const auto addFolder = [&](const fs::path& from, const fs::path& to) {
        for (const fs::path& file : filesBelow(folders.assets / from, ".svg"))
            jobs.push_back(
                variantsJob(file, folders.resources / to / bakedName(file.lexically_relative(folders.assets / from))));
    };
    addFolder("graphics", "graphics");
    addFolder("promotion", "code/crossPromo/default");
    return jobs;
}

} // namespace tombrelle
