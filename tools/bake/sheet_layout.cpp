/*
 * Turns a sheet description into placed frames, and placed frames into the table that goes with
 * the picture. Each entry is read together with its drawing, whose size supplies the default crop.
 * The frames are then packed, unless the description places them, and in both cases checked
 * against the sheet's edges. The order of the frames stays that of the description throughout,
 * because the table numbers them by it.
 */
#include "sheet_layout.hpp"

#include "files.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tombrelle {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Keeps neighbours apart down to the third mipmap level.
constexpr int gap = 8;

// For lengths from 0 up: 13 becomes 16 / 4 * 4 = 16, and 12 stays 15 / 4 * 4 = 12.
int roundUpToGrid(int length) {
    return (length + sheetGrid - 1) / sheetGrid * sheetGrid;
}

SheetFrame readFrame(const Json& entry, const fs::path& folder) {
    SheetFrame frame{.name = entry.at("name")};
    frame.fileName = frame.name + entry.value("extension", ".png");
    // With "drawing", several frames can share one drawing, each with a crop of its own.
    frame.source = folder / (entry.value("drawing", frame.name) + ".svg");

    const SvgDrawing drawing(frame.source);
    frame.sourceWidth = static_cast<int>(std::lround(drawing.width));
    frame.sourceHeight = static_cast<int>(std::lround(drawing.height));

    // A crop is x, y, width and height within the drawing, and defaults to the whole of it.
    const auto crop = entry.value("crop", std::array{0, 0, frame.sourceWidth, frame.sourceHeight});
    const auto place = entry.value("at", std::array{0, 0});
    frame.sourceX = crop[0];
    frame.sourceY = crop[1];
    // The size is rounded up so that the box covers the whole crop: 30 wide becomes 32. The place
    // is taken as given.
    frame.box = {place[0], place[1], roundUpToGrid(crop[2]), roundUpToGrid(crop[3])};

    const std::string joins = entry.value("joins", "");
    frame.joinsLeft = joins == "left" || joins == "both";
    frame.joinsRight = joins == "right" || joins == "both";
    return frame;
}

// Tallest first, each frame at the highest place where it fits. This is not stb's packer because that one sorts
// with qsort, whose order among equal frames differs between systems.
void pack(SheetLayout& layout) {
    // Sorting pointers leaves `layout.frames` in its own order. The vector must not grow while
    // they are in use.
    std::vector<SheetFrame*> queue;
    for (SheetFrame& frame : layout.frames)
        queue.push_back(&frame);
    std::ranges::stable_sort(queue, std::greater{}, [](const SheetFrame* frame) { return frame->box.height; });

    // The first free row of each column. Every frame brings its own gap, half of it on either side.
    std::vector<int> skyline(layout.width);
    for (SheetFrame* frame : queue) {
        // A joining frame gets one more grid step on both sides for its overhang. At 32 wide it
        // takes 32 + 2 * 8 = 48 columns, otherwise 32 + 2 * 4 = 40.
        const int margin = gap / 2 + (frame->joinsLeft || frame->joinsRight ? sheetGrid : 0);
        const int width = frame->box.width + 2 * margin;
        const int height = frame->box.height + gap;
        int left = 0;
        // The sheet's height stands for "no place found": if no position beats it, the check after
        // the loop throws.
        int top = layout.height;
        for (int x = 0; x + width <= layout.width; x += sheetGrid) {
            // The frame must clear the lowest point reached in its columns. The strict comparison
            // below prefers the leftmost of equally high places.
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + width);
            if (y < top) {
                left = x;
                top = y;
            }
        }
        if (top + height > layout.height)
            throw std::runtime_error("no room for " + frame->name);
        // The columns are now taken down to the frame's lower edge. Free space left above it is
        // not used again.
        std::fill_n(skyline.begin() + left, width, top + height);
        frame->box.x = left + margin;
        frame->box.y = top + gap / 2;
    }
}

void checkInside(const SheetFrame& frame, const SheetLayout& layout) {
    const PixelBox& box = frame.box;
    // One grid step must stay free on each side, which is the reach of a joining frame's overhang.
    // A packed frame in the corner just passes, at gap / 2 = 4.
    if (std::min(box.x, box.y) < sheetGrid || box.x + box.width + sheetGrid > layout.width ||
        box.y + box.height + sheetGrid > layout.height)
        throw std::runtime_error(frame.name + " does not lie inside the sheet");
}

} // namespace

SheetLayout readSheetLayout(const fs::path& file) {
    const Json sheet = Json::parse(readWholeFile(file));
    SheetLayout layout{.width = sheet.at("width"), .height = sheet.at("height")};
    // A bare string is short for an entry with just a name.
    for (const Json& entry : sheet.at("frames"))
        layout.frames.push_back(readFrame(entry.is_string() ? Json{{"name", entry}} : entry, file.parent_path()));

    // A single "at" turns packing off for the whole sheet. A frame without one then sits at 0, 0,
    // which `checkInside` rejects.
    if (std::ranges::none_of(sheet.at("frames"), [](const Json& entry) { return entry.contains("at"); }))
        pack(layout);
    for (const SheetFrame& frame : layout.frames)
        checkInside(frame, layout);
    return layout;
}

std::string frameTable(const SheetLayout& layout) {
    Json frames = Json::array();
    Json indices = Json::object();
    for (const SheetFrame& frame : layout.frames) {
        frames.push_back({{"name", frame.name},
                          {"x", frame.box.x},
                          {"y", frame.box.y},
                          {"width", frame.box.width},
                          {"height", frame.box.height},
                          {"sourceWidth", frame.sourceWidth},
                          {"sourceHeight", frame.sourceHeight},
                          {"sourceX", frame.sourceX},
                          {"sourceY", frame.sourceY}});
        // Taken after the push, so the numbers start at 1. Of two frames with the same file name,
        // the later one wins.
        indices[frame.fileName] = frames.size();
    }
    const Json spriteInfo{
        {"sheetContentWidth", layout.width}, {"sheetContentHeight", layout.height}, {"frames", frames}};
    return Json{{"spriteInfo", spriteInfo}, {"frameInfo", indices}}.dump(1);
}

} // namespace tombrelle
