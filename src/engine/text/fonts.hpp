// Opens fonts and keeps their glyphs, rasterised for the screen, in shared textures.
#pragma once

#include <filesystem>
#include <memory>

namespace tombrelle {

class Renderer;

class Fonts {
public:
    // A font named N is the file N.otf in the folder. Texts that name no font, or a missing one, get the default.
    Fonts(Renderer& renderer, std::filesystem::path folder, std::string defaultFont, double pixelsPerUnit);
    ~Fonts();

private:
    struct Library;
    std::unique_ptr<Library> library;
};

} // namespace tombrelle
