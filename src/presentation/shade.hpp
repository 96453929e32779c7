// A colour told relative to the theme's hue, so that it can follow that hue as it drifts.
#pragma once

#include "core/properties/colors.hpp"

namespace tombrelle {

struct Shade {
    double saturation = properties::menuHSBColorSaturation;
    double brightness = properties::menuHSBColorBrightness;
    double additionalHue = 0;
};

namespace shades {

inline constexpr Shade menu;
inline constexpr Shade menuDark{.brightness = properties::menuDarkHSBColorBrightness};
inline constexpr Shade border{.brightness = properties::menuHSBColorButtonBorderBrightness};
inline constexpr Shade accent{.additionalHue = properties::buttonAdditionalHueValue};
inline constexpr Shade accentBorder{.brightness = border.brightness, .additionalHue = accent.additionalHue};

// Of the panels that list things.
inline constexpr Shade titlebar{.brightness = 20};
inline constexpr Shade brighterRow{.brightness = 100};
inline constexpr Shade darkerRow{.brightness = 90};

} // namespace shades
} // namespace tombrelle
