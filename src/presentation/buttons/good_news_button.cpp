/*
 * Derives the widget's two places from the start button's size and the screen's size.
 */
#include "presentation/buttons/good_news_button.hpp"

#include "presentation/toolkit.hpp"

namespace tombrelle {

// The accent colours are filled in first, so the base constructor finds colours set and does not
// apply its plain ones.
GoodNewsButton::GoodNewsButton(Toolkit& toolkit, double discScale, ButtonOptions options)
    : DiscButton(toolkit, discScale, withDefaultColors(std::move(options), accentButtonColors)),
      inPosition(0.75 * properties::startButtonDinension, -0.26 * properties::startButtonDinension),
      outPosition(0.735 * toolkit.screen.width, -0.34 * toolkit.screen.height) {
    moveTo(outPosition);
}

double GoodNewsButton::offScreenX() const {
    constexpr double margin = 15;
    return toolkit.screen.x + toolkit.screen.width + scaledWidth() / 2 + margin;
}

} // namespace tombrelle
