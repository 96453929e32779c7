/*
 * Lays out the icon and the text from the left, centres that row, and then fits the pill to it.
 */
#include "presentation/buttons/segmented_button.hpp"

#include "presentation/toolkit.hpp"
#include "presentation/widgets/info_box.hpp"

namespace tombrelle {

SegmentedButton::SegmentedButton(Toolkit& toolkit, const SegmentedOptions& options)
    : Button(toolkit, {.name = options.name, .callback = options.callback}) {
    const Image& icon = toolkit.addImage(image, options.icon, {.color = options.iconColor, .anchorX = 0});
    toolkit.addText(
        image, options.text,
        {.x = icon.width() + options.textPadding, .fontSize = options.fontSize, .color = Color::black(), .anchorX = 0});
    // The row starts at 0, so moving it back by half its width centres it: a row 200 wide goes to
    // -100. Both children must be in before it is measured.
    image.x = -image.width() / 2;

    const double ends = 2 * toolkit.frame("bar-edge.png").size.width;
    addFlatInfoBox(toolkit, background, {.width = image.width() + options.middleOversize + ends});
    if (options.enlargement)
        addTouchArea(options.enlargement->size()).moveTo(options.enlargement->center());
}

} // namespace tombrelle
