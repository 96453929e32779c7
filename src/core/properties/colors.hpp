// Saturations and brightnesses, in percent, and the hue steps, in degrees, from which every colour is made.
#pragma once

#include "engine/color.hpp"

#include <array>

namespace tombrelle::properties {

inline constexpr Color defaultDarkColor = Color::grey(0.1);

inline constexpr double ringHSBColorSaturation = 70;
inline constexpr double ringHSBColorBrightness = 100;

inline constexpr double menuHSBColorSaturation = 70;
inline constexpr double menuHSBColorBrightness = 100;
inline constexpr double menuDarkHSBColorBrightness = 60;
inline constexpr double menuHSBColorButtonBorderBrightness = 80;
inline constexpr double menuDarkHSBColorButtonBorderBrightness = 30;

inline constexpr double menuBrightHSBColorSaturation = 30;
inline constexpr double unfiledBarsDarkHSBColorBrightness = 40;
inline constexpr double unfiledBarsVeryBrightHSBColorBrightness = 100;

inline constexpr double reviveOutlineColorBrightness = 60;
inline constexpr double reviveHeartColorBrightness = 35;

inline constexpr double buttonAdditionalHueValue = 133; // from the theme's hue to that of the accents
inline constexpr double nextRingHueChange = 10;
inline constexpr double fullHueChangeTimer = 30000;

struct HueRange {
    double min;
    double max;
};

// The menu hurries through the hues at which it, or its accents, would be a dark blue.
inline constexpr std::array<HueRange, 3> increasedHueCyclingSpread{
    {{220 + buttonAdditionalHueValue, 270 + buttonAdditionalHueValue},
     {220 + buttonAdditionalHueValue - 360, 270 + buttonAdditionalHueValue - 360},
     {220, 270}}};
inline constexpr double increasedHueCyclingValue = 1;

} // namespace tombrelle::properties
