/*
 * Draws a round button from one picture used twice, with the rim added first so that it lies
 * beneath the disc.
 */
#include "presentation/buttons/disc_button.hpp"

#include "presentation/toolkit.hpp"

namespace tombrelle {

DiscButton::DiscButton(Toolkit& toolkit, double discScale, ButtonOptions options)
    : Button(toolkit, withDefaultColors(std::move(options), plainButtonColors)),
      rim(toolkit.addImage(background, "circle-1.png")), disc(toolkit.addImage(background, "circle-1.png")) {
    markDarker(rim);
    setDiscScale(discScale);
    Button::changeColor();
}

// With a picture 100 wide and a scale of 0.5, the disc spans 50 and the rim, at 0.58, spans 58.
void DiscButton::setDiscScale(double discScale) {
    disc.setScale(discScale);
    rim.setScale(discScale + rimExtra / rim.width());
}

ButtonOptions DiscButton::withDefaultColors(ButtonOptions options, const ButtonColors& colors) {
    options.colors = options.colors.value_or(colors);
    return options;
}

} // namespace tombrelle
