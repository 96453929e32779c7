// What a player would see on the screen, as plain data.
#pragma once

#include "engine/geometry.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace tombrelle {

class Engine;

struct SeenObject {
    std::string name;
    std::string text;
    std::string image;
    Bounds bounds;
    Bounds drawn;     // only what it draws, such as a text's glyphs, cut by the clips above it
    double alpha = 1; // with that of its parents
};

struct Sight {
    // Each answers the topmost match or null. A text matches when it contains the words.
    const SeenObject* named(std::string_view name) const;
    const SeenObject* withText(std::string_view words) const;
    const SeenObject* withImage(std::string_view image) const;

    // Each visible object on the screen that has a name, a text or a picture, bottom first.
    std::vector<SeenObject> objects;
};

Sight lookAt(const Engine& engine);

} // namespace tombrelle
