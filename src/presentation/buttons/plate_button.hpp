// A button whose face is a plate picture, with a second copy of it shown in its place while it is held.
#pragma once

#include "engine/display/image.hpp"
#include "presentation/buttons/button.hpp"

namespace tombrelle {

class PlateButton : public Button {
public:
    // Add the caption as further children.
    PlateButton(Toolkit& toolkit, std::string_view frameName, ButtonOptions options);

    Image& face;
    Image& pressedFace;

protected:
    void showLook(bool pressed) override { pressedFace.isVisible = pressed; }
};

} // namespace tombrelle
