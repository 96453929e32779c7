// Which frames an image sheet holds, and where each one lies.
#pragma once

#include "bitmap.hpp"

#include <string>

namespace tombrelle {

// Frames lie on this grid, so that they start and end on whole pixels in every variant.
inline constexpr int sheetGrid = 4;

struct SheetFrame {
    std::string name;
    // The name by which the game asks for it.
    std::string fileName;
    std::filesystem::path source;
    int sourceWidth = 0;
    int sourceHeight = 0;
    // The corner of the part of the source that the sheet keeps.
    int sourceX = 0;
    int sourceY = 0;
    PixelBox box;
    // A side that joins another picture continues into the padding, so that filtering leaves no seam.
    bool joinsLeft = false;
    bool joinsRight = false;
};

struct SheetLayout {
    int width = 0;
    int height = 0;
    std::vector<SheetFrame> frames;
};

// Reads a `sheet.json`, measures its frames and, unless the file places them itself, packs them.
SheetLayout readSheetLayout(const std::filesystem::path& file);

// The JSON from which the game learns the layout.
std::string frameTable(const SheetLayout& layout);

} // namespace tombrelle
