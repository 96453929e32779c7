// Each folder of assets/sheets/ becomes an image sheet in every variant, and a frame table.

#include "files.hpp"
#include "job.hpp"
#include "sheet_layout.hpp"

#include <algorithm>

namespace tombrelle {

namespace fs = std::filesystem;

namespace {

// The box is in layout units and is converted to the variant's pixels. The drawing is rendered at
// that scale from the corner of its crop.
void drawFrame(Bitmap& sheet, const SheetFrame& frame, const PictureVariant& variant) {
    const PixelBox box = variant.pixels(frame.box);
    Bitmap picture =
        SvgDrawing(frame.source).renderPart(frame.sourceX, frame.sourceY, variant.scale, box.width, box.height);

    // A joining side repeats its outermost column of pixels into the padding. With a width of 100
    // and an overhang of 8 on both sides, x runs from -8 to 107 and is clamped to 0 to 99.
    // `checkInside` has left one grid step free around the box, so these writes stay inside the
    // sheet.
    const int overhang = variant.pixels(sheetGrid);
    const int first = frame.joinsLeft ? -overhang : 0;
    const int end = box.width + (frame.joinsRight ? overhang : 0);
    for (int y = 0; y < box.height; ++y)
        for (int x = first; x < end; ++x)
            sheet.at(box.x + x, box.y + y) = picture.at(std::clamp(x, 0, box.width - 1), y);
}

Bitmap drawSheet(const SheetLayout& layout, const PictureVariant& variant) {
    Bitmap sheet(variant.pixels(layout.width), variant.pixels(layout.height));
    for (const SheetFrame& frame : layout.frames)
        drawFrame(sheet, frame, variant);
    return sheet;
}

Job sheetJob(const fs::path& layoutFile, const fs::path& resources) {
    // The folder names the sheet: `sheets/blocks/sheet.json` gives `imagesheet_blocks`. Two
    // layouts in one folder would claim the same outputs, which the oven reports.
    const std::string name = "imagesheet_" + layoutFile.parent_path().filename().string();
    const fs::path table = resources / "imagesheets" / (name + ".json");
    const fs::path picture = resources / "graphics/imagesheets" / (name + ".png");

    Job job{
        .inputs = filesBelow(layoutFile.parent_path(), ".svg"), .outputs = {table}, .recipe = "sheet 1", .run = [=] {
            const SheetLayout layout = readSheetLayout(layoutFile);
            writeWholeFile(table, frameTable(layout));
            for (const PictureVariant& variant : pictureVariants)
                drawSheet(layout, variant).save(variant.file(picture));
        }};
    // The layout goes first because failures are reported under the first input. The drawings in
    // its folder count as inputs even if no frame uses them.
    job.inputs.insert(job.inputs.begin(), layoutFile);
    for (const PictureVariant& variant : pictureVariants)
        job.outputs.push_back(variant.file(picture));
    return job;
}

} // namespace

Jobs sheetJobs(const BakeFolders& folders) {
    Jobs jobs;
    for (const fs::path& layoutFile : filesBelow(folders.assets / "sheets", ".json"))
        jobs.push_back(sheetJob(layoutFile, folders.resources));
    return jobs;
}

} // namespace tombrelle
