// A word written letter by letter along a circle.
#pragma once

#include "engine/display/group.hpp"

#include <string_view>

namespace tombrelle {

class Toolkit;

// The circle's centre is the group's origin, and the word is centred on twelve o'clock.
std::unique_ptr<Group> arcLabel(const Toolkit& toolkit, double radius, std::string_view text, double fontSize,
                                Color color);

} // namespace tombrelle
