/*
 * Stacks two copies of one picture, the second on top and hidden until showLook turns it on.
 */
#include "presentation/buttons/plate_button.hpp"

#include "presentation/toolkit.hpp"

namespace tombrelle {

PlateButton::PlateButton(Toolkit& toolkit, std::string_view frameName, ButtonOptions options)
    : Button(toolkit, std::move(options)), face(toolkit.addImage(image, frameName)),
      pressedFace(toolkit.addImage(image, frameName)) {
    pressedFace.isVisible = false;
}

} // namespace tombrelle
