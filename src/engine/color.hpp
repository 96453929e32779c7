// A colour with channels from 0 to 1 and straight (not premultiplied) alpha.
#pragma once

namespace tombrelle {

struct Color {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    static constexpr Color grey(double level) { return {level, level, level}; }
    static constexpr Color white() { return grey(1); }
    static constexpr Color black() { return grey(0); }
    static constexpr Color transparent() { return {0, 0, 0, 0}; }

    constexpr Color withAlpha(double opacity) const { return {red, green, blue, opacity}; }

    bool operator==(const Color&) const = default;
};

// The colour `share` of the way from one to the other.
constexpr Color mix(Color from, Color to, double share) {
    return {from.red + (to.red - from.red) * share, from.green + (to.green - from.green) * share,
            from.blue + (to.blue - from.blue) * share, from.alpha + (to.alpha - from.alpha) * share};
}

} // namespace tombrelle
