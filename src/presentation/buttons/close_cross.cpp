/*
 * Builds a button from a single picture and gives it a square touch area sized by the properties,
 * not by the picture.
 */
#include "presentation/buttons/close_cross.hpp"

#include "presentation/toolkit.hpp"

namespace tombrelle {

CloseCross::CloseCross(Toolkit& toolkit, Callback callback)
    : Button(toolkit, {.name = "closeButton", .callback = std::move(callback)}),
      icon(toolkit.addImage(image, "button-close.png")) {
    addTouchArea(Size{properties::backButtonScreenHitBoxDim, properties::backButtonScreenHitBoxDim});
}

} // namespace tombrelle
