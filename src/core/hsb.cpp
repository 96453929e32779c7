/*
 * Turns hue, saturation and brightness into red, green and blue by finding which sixth of the
 * colour circle the hue lies in.
 */
#include "core/hsb.hpp"

#include <cmath>

namespace tombrelle {

Color convertHsvToRgb(Hsb color) {
    const double saturation = color.saturation / 100;
    const double high = color.brightness / 100;
    if (high < 0)
        return Color::black().withAlpha(color.alpha);
    if (saturation < 0)
        return Color::grey(high).withAlpha(color.alpha);

    const double sector = std::floor(color.hue / 60);
    const double within = color.hue / 60 - sector;
    const double low = high * (1 - saturation);
    const double falling = high * (1 - saturation * within);
    const double rising = high * (1 - saturation * (1 - within));
    // Brings the sector into 0 to 5 for hues outside the circle: hue -30 gives sector -1 and
    // within 0.5, and -1 - 6 * -1 is 5, the default case.
    switch (static_cast<int>(sector - 6 * std::floor(sector / 6))) {
    case 0: return {high, rising, low, color.alpha};
    case 1: return {falling, high, low, color.alpha};
    case 2: return {low, high, rising, color.alpha};
    case 3: return {low, falling, high, color.alpha};
    case 4: return {rising, low, high, color.alpha};
    default: return {high, low, falling, color.alpha};
    }
}

} // namespace tombrelle
