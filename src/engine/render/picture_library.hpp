// Loads picture files and sheets in the variant that suits the screen.
#pragma once

#include "engine/render/picture.hpp"
#include "engine/screen.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace tombrelle {

class Renderer;

// The frames of a sheet by file name, such as "icon-star.png".
using ImageSheet = std::map<std::string, Picture, std::less<>>;

class PictureLibrary {
public:
    PictureLibrary(Renderer& renderer, std::filesystem::path resourceFolder, PictureVariant variant);

    // A picture below the resource folder. It is read once and stays loaded. Throws a ResourceError.
    Picture load(std::string_view path);
    std::optional<Picture> tryLoad(std::string_view path);

    // A picture anywhere, read anew each time and freed with its last user. A relative path starts in the resources.
    std::optional<Picture> loadOnce(const std::filesystem::path& file);

    // Both paths lie below the resource folder. Throws a ResourceError.
    ImageSheet loadSheet(std::string_view picturePath, std::string_view frameTablePath);

private:
    std::string_view keep(std::string name) { return *names.insert(std::move(name)).first; }

    Renderer& renderer;
    std::filesystem::path resourceFolder;
    PictureVariant variant;
    std::map<std::string, Picture, std::less<>> loaded;
    std::set<std::string> names;
};

} // namespace tombrelle
