/*
 * Builds the pieces of a shop row and places them by their distance from the screen's edges. A
 * row's origin is its centre, so half the screen's width turns each inset into an x. Parts that
 * follow the changing hue go into `colors`, which animateUIHue repaints. A subclass puts its row
 * together through the protected methods.
 */
#include "services/shop/shop_row.hpp"

#include "presentation/toolkit.hpp"
#include "presentation/widgets/text_fitting.hpp"

namespace tombrelle {
namespace {

constexpr Color dark = properties::defaultDarkColor;

constexpr Shade brightBand{.saturation = properties::menuBrightHSBColorSaturation,
                           .brightness = properties::unfiledBarsVeryBrightHSBColorBrightness};
constexpr double brightBandAlpha = 0.07;

// From the nearer edge of the screen.
constexpr double iconInset = 76;
constexpr double wordsLeftInset = 150;
constexpr double wordsRightInset = 206;
constexpr double priceInset = 107;

} // namespace

// The star icon at the left end takes room from the label, which gets 110 for a price in stars and
// 146 for one in money.
PriceButton::PriceButton(Toolkit& toolkit, std::string name, Unit unit, Callback onPressed)
    : Button(toolkit, {.name = std::move(name), .callback = std::move(onPressed), .colors = plainButtonColors}),
      label(toolkit.addText(image, "", {.fontSize = 39, .color = dark, .anchorX = 1})),
      roomForLabel(unit == Unit::stars ? 110 : 146) {
    toolkit.addImage(background, "button-small.png");
    addTouchArea(Size{background.width() + 24, background.height() + 36});
    if (unit == Unit::stars)
        toolkit.addImage(image, "icon-star.png", {.x = 5, .scale = 0.56, .color = dark, .anchorX = 0});
    image.anchorChildren = true;
    Button::changeColor();
}

void PriceButton::setPrice(std::string_view price) {
    // A longer price set earlier may have left the label shrunk, so the scale goes back to 1
    // before the new text is fitted.
    label.setScale(1);
    label.setText(price);
    shrinkToFit(label, roomForLabel);
}

ShopRow::ShopRow(Toolkit& toolkit, int number, double height)
    : Actor(toolkit.engine), toolkit(toolkit), colors(toolkit) {
    auto& band = add<Rectangle>(Size{toolkit.screen.width, height}, dark);
    if (number % 2 == 1)
        colors.add(band, brightBand).alpha = brightBandAlpha;
}

Image& ShopRow::addIcon(std::string_view frameName, Shade shade) {
    return colors.add(toolkit.addImage(*this, frameName, {.x = iconInset - toolkit.screen.width / 2}), shade);
}

Text& ShopRow::addLine(std::string_view text, double fontSize, double lineY, Shade shade) {
    Text& line = toolkit.addText(*this, "", {.x = wordsLeft(), .y = lineY, .anchorX = 0});
    setLine(line, text, fontSize);
    return colors.add(line, shade);
}

// On a screen 768 wide, the line may run from 150 - 384 = -234 to 384 - 206 = 178, which is 412
// units; a wider one is scaled down. Size and text both decide the width, so they are set before
// the fitting.
void ShopRow::setLine(Text& line, std::string_view text, double fontSize) const {
    line.setScale(1);
    line.setFontSize(fontSize);
    line.setText(text);
    shrinkToFit(line, wordsRight() - wordsLeft());
}

double ShopRow::wordsLeft() const {
    return wordsLeftInset - toolkit.screen.width / 2;
}

double ShopRow::wordsRight() const {
    return toolkit.screen.width / 2 - wordsRightInset;
}

double ShopRow::priceX() const {
    return toolkit.screen.width / 2 - priceInset;
}

PriceButton& ShopRow::addPriceButton(std::string buttonName, PriceButton::Unit unit, Callback onPressed) {
    priceButton = add<PriceButton>(toolkit, std::move(buttonName), unit, std::move(onPressed));
    priceButton->x = priceX();
    colors.add(*priceButton);
    return *priceButton;
}

Image& ShopRow::addCheckMark() {
    return colors.add(toolkit.addImage(*this, "icon-checkmark.png", {.x = priceX()}), shades::menu);
}

void ShopRow::fadeOutPriceButton(double time) {
    // Needs a button added before. It stops taking taps at once but stays in its handle until the
    // fade ends, so until then the handle still tests as filled.
    priceButton->deactivate();
    scope.transition(*priceButton, {.alpha = 0, .time = time, .onComplete = [this] { priceButton.remove(); }});
}

} // namespace tombrelle
