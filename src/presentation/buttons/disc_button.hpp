// The round button of the menu: a disc on a darker rim, in the theme's hue.
#pragma once

#include "engine/display/image.hpp"
#include "presentation/buttons/button.hpp"

namespace tombrelle {

class DiscButton : public Button {
public:
    static constexpr double rimExtra = 8; // how much wider than the disc the rim is

    // The scale is that of the disc's picture. Options without colours get the plain ones.
    DiscButton(Toolkit& toolkit, double discScale, ButtonOptions options);

    Image& rim;
    Image& disc;

    void setDiscScale(double discScale);

    // Rim included.
    void setDiameter(double diameter) { setDiscScale((diameter - rimExtra) / disc.width()); }

protected:
    static ButtonOptions withDefaultColors(ButtonOptions options, const ButtonColors& colors);
};

} // namespace tombrelle
