// The one hue that colours the whole game, and the colours made from it.
#pragma once

#include "core/hsb.hpp"
#include "core/properties/colors.hpp"

namespace tombrelle {

class Theme {
public:
    explicit Theme(double startingHue = 360) { setHue(startingHue); }

    double ringColorHue() const { return hue; }

    // A hue above 360 is wrapped.
    void setHue(double newHue) { hue = wrappedHue(newHue); }

    double hueWithOffset(double offset) const { return wrappedHue(hue + offset); }
    double accentHue() const { return hueWithOffset(properties::buttonAdditionalHueValue); }

    // The theme's hue, or one beside it, at the menu's saturation.
    Color color(double brightness, double hueOffset = 0) const {
        return convertHsvToRgb({hueWithOffset(hueOffset), properties::menuHSBColorSaturation, brightness});
    }
    Color accentColor(double brightness) const { return color(brightness, properties::buttonAdditionalHueValue); }

    Color ringColor() const { return ringColorOf(hue); }
    Color menuColor() const { return color(properties::menuHSBColorBrightness); }
    Color menuDarkColor() const { return color(properties::menuDarkHSBColorBrightness); }
    Color goodNewsBgColor() const { return accentColor(properties::menuHSBColorBrightness); }

    static Color ringColorOf(double ringHue) {
        return convertHsvToRgb({ringHue, properties::ringHSBColorSaturation, properties::ringHSBColorBrightness});
    }

private:
    double hue = 0;
};

} // namespace tombrelle
