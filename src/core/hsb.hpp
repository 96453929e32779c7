// Colours by hue, saturation and brightness, which is how the game thinks of them.
#pragma once

#include "engine/color.hpp"

namespace tombrelle {

struct Hsb {
    double hue = 0;        // degrees
    double saturation = 0; // percent
    double brightness = 0; // percent
    double alpha = 1;

    bool operator==(const Hsb&) const = default;
};

// Takes any hue. A negative brightness gives black and a negative saturation gives grey.
Color convertHsvToRgb(Hsb color);

// Brings back a hue that was moved past a full turn. 360 itself stays.
constexpr double wrappedHue(double hue) {
    return hue > 360 ? hue - 360 : hue;
}

} // namespace tombrelle
