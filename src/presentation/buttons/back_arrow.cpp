/*
 * Builds a dark-coloured arrow button that waits just beyond the left edge of the screen, and
 * works out the two positions between which its owner can move it.
 */
#include "presentation/buttons/back_arrow.hpp"

#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

constexpr double touchRadius = 60;
constexpr Point margin{20, 60};

} // namespace

// The icon must be initialised before the positions, which are computed from its scaled width.
BackArrow::BackArrow(Toolkit& toolkit, Callback callback)
    : Button(toolkit, {.name = "closeButton", .callback = std::move(callback), .colors = darkButtonColors}),
      icon(toolkit.addImage(background, "icon-play.png", {.scale = -0.5})),
      inPosition(toolkit.screen.x + margin.x + icon.scaledWidth() / 2, toolkit.screen.y + margin.y),
      outPosition(toolkit.screen.x - icon.scaledWidth(), inPosition.y) {
    addTouchArea(touchRadius);
    // The base constructor computed the colours while the background was still empty, so the icon
    // is painted here.
    Button::changeColor();
    moveTo(outPosition);
}

} // namespace tombrelle
